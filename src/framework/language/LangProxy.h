// Keeps the label on its object translated.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace lapfield {

class LangProxy : public Component {
protected:
    void Load(Fields& fields) override;
    void OnCreated() override;

private:
    void Translate();

    std::string langKey_; ///< The template's `key`, or else the text that the label starts with.
};

} // namespace lapfield
