/*
 * Asks the save for its trouble in every frame and keeps one notice on the HUD in step with the
 * answer. OnFrame creates the notice, removes it and spots a change of reason, while ShowReason
 * turns the reason held in shown_ into text. Launch attaches this component to its own object,
 * which is kept across scene loads, so the watch goes on even when the HUD and the notice on it
 * are gone.
 */
#include "app/SaveNotice.h"

#include "app/GameStateMgr.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "framework/core/Send.h"
#include "framework/util/Util.h"
#include "framework/windows/UIRootTwoD.h"

namespace lapfield {

void SaveNotice::OnCreated() {
    // A change of language sets the text of an open notice again, though the trouble itself is the
    // same.
    Send::RegisterMsg<SendType::LangChange>({this, &SaveNotice::ShowReason});
}

void SaveNotice::OnFrame() {
    const SaveTrouble trouble = Engine::Get().GetDevice().save.Trouble();
    if (trouble == SaveTrouble::None) {
        // Nothing here clears notice_ after Destroy. The code relies on the Handle testing false
        // once its object is gone, which also lets a notice lost with its canvas be built anew.
        if (notice_)
            notice_->Destroy();
        shown_ = trouble;
        return;
    }
    if (!notice_) {
        // The HUD is there only once play runs.
        Object* canvas = GameStateMgr::Instance().CurState() == GameState::Main
                             ? UIRootTwoD::Instance().Owner().Find("Normal")
                             : nullptr;
        const Template* source = Engine::Get().GetAssets().Get<Template>("ui/Hud/SaveNotice");
        // Nothing is recorded on this path, so the next frame tries again. Trouble that begins
        // during loading is thus shown as soon as the main state is there.
        if (!canvas || !source)
            return;
        notice_ = &Object::Instantiate(*source, canvas);
        // A fresh notice has no reason on it yet. Resetting shown_ makes the comparison below
        // differ, even if the trouble is the one the previous notice showed.
        shown_ = SaveTrouble::None;
    }
    // The text is set only on a change. With a full disk, the first frame goes from None to
    // DiskFull and writes the text; later frames find both equal and leave it alone.
    if (trouble != shown_) {
        // Stored first, because ShowReason reads shown_ rather than taking the reason as an
        // argument.
        shown_ = trouble;
        ShowReason();
    }
}

void SaveNotice::ShowReason() {
    // The language can change while no notice is up.
    if (!notice_)
        return;
    Text& reason = notice_->Need<Text>("plate/txtReason");
    switch (shown_) {
    case SaveTrouble::ReadOnly:
        Util::SetText(reason, "The save is read-only. Trying again…");
        break;
    case SaveTrouble::DiskFull:
        Util::SetText(reason, "The disk is full. Trying again…");
        break;
    case SaveTrouble::InUse:
        Util::SetText(reason, "Another game uses the save folder.");
        break;
    case SaveTrouble::Refused:
    // OnFrame calls ShowReason only with a real trouble in shown_, so None merely shares the
    // general text.
    case SaveTrouble::None:
        Util::SetText(reason, "The disk refuses the save. Trying again…");
        break;
    }
}

} // namespace lapfield
