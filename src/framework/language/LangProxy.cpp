/*
 * Takes the translation key from the template or from the label's own text, shows its translation,
 * and does so again at each LangChange message.
 */
#include "framework/language/LangProxy.h"

#include "engine/templates/Fields.h"
#include "engine/ui/Text.h"
#include "framework/core/Send.h"
#include "framework/util/Util.h"

namespace lapfield {

void LangProxy::Load(Fields& fields) {
    fields.Read("key", langKey_);
}

void LangProxy::OnCreated() {
    const Text* label = Owner().Get<Text>();
    if (!label)
        return;
    // Must come before Translate, which overwrites the label's text.
    if (langKey_.empty())
        langKey_ = label->GetText();
    Translate();
    Send::RegisterMsg<SendType::LangChange>({this, &LangProxy::Translate});
}

void LangProxy::Translate() {
    Util::SetText(Owner().Need<Text>(), langKey_);
}

} // namespace lapfield
