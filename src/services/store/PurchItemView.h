// One row of the store's list. Its picture and its button keep what the row's template shows.
#pragma once

namespace lapfield {

class Object;
class PurchInfo;
class Text;

class PurchItemView {
public:
    explicit PurchItemView(Object& item);

    void SetData(const PurchInfo& purchInfo);

private:
    Text& txtDisplay_;
};

} // namespace lapfield
