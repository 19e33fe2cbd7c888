// One bay of the showroom: a collection car and its label, both hidden until the car is won.
#pragma once

namespace lapfield {

class Object;
class SkinInfo;

class SkinItemView {
public:
    SkinItemView(Object& carGO, Object& levelGO, const SkinInfo& skinInfo);

    /// The label pops up unless `skipAnim`.
    void Refresh(bool skipAnim) const;

    [[nodiscard]] const SkinInfo* CurSkinInfo() const { return skinInfo_; }
    [[nodiscard]] Object& CarGO() const { return *carGO_; }

private:
    Object* carGO_;
    Object* levelGO_;
    const SkinInfo* skinInfo_;
};

} // namespace lapfield
