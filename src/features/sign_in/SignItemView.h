// The tile of one day on the sign-in page.
#pragma once

namespace lapfield {

class Object;
class SignInfo;

class SignItemView {
public:
    explicit SignItemView(Object& itemGO);

    /// Shows the day as it stands now.
    void SetData(const SignInfo& signInfo);

private:
    void LayOut(const SignInfo& signInfo);

    Object& imgTitle_; ///< The whole tile. A wide one reaches over the next cell of the grid.
};

} // namespace lapfield
