// One row of the store's list: the product's own picture and text. Its button keeps what the row's template shows.
#pragma once

namespace lapfield {

class Object;
class Image;
class PurchInfo;
class Text;

class PurchItemView {
public:
    explicit PurchItemView(Object& item);

    void SetData(const PurchInfo& purchInfo);

private:
    Text& txtDisplay_;
    Image& imgIcon_;
};

} // namespace lapfield
