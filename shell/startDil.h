#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "shell/canvasChild.h"

namespace fn {

// The language choice: opens the language panel ("Canvas/Panel") on a first run, stores the choice
// under "dil" and shows it on the language button.
class startDil : public eng::Component {
  public:
    eng::SpriteRef tr;     // the button's picture while Turkish is chosen
    eng::SpriteRef en;     // the button's picture while English is chosen
    eng::ObjectRef button; // the language button (with an Image); may be empty

    static void describe(eng::TypeBuilder<startDil>& t) {
        t.field("tr", &startDil::tr)
            .field("en", &startDil::en)
            .field("button", &startDil::button)
            .op("panelGoster", &startDil::panelGoster)
            .op("setTurkce", &startDil::setTurkce)
            .op("setEnglish", &startDil::setEnglish);
    }
    void start() override;

    void panelGoster() { showCanvasPanel(*this); }
    void setTurkce() { choose("tr"); }
    void setEnglish() { choose("en"); }

  private:
    void choose(const std::string& language);
    void showOnButton(const std::string& language);
};

} // namespace fn
