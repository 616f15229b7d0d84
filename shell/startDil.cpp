#include "startDil.h"

#include "core/Engine.h"
#include "render/Image.h"

namespace fn {

namespace {
const char* const kLanguage = "dil";
} // namespace

void startDil::start() {
    if (!engine().prefs.has(kLanguage)) showPanel(true);
    if (button) showOnButton(engine().prefs.getString(kLanguage));
}

void startDil::choose(const std::string& language) {
    engine().prefs.setString(kLanguage, language);
    if (button)
        showOnButton(language);
    else
        engine().fault(object().path() + ": startDil has no language button");
    showPanel(false);
}

void startDil::showOnButton(const std::string& language) {
    auto* image = button->get<eng::Image>();
    if (!image) {
        engine().fault(button->path() + ": the language button has no Image");
        return;
    }
    image->sprite = language == "en" ? en : tr;
}

void startDil::showPanel(bool shown) {
    eng::SceneObject* canvas = object().scene()->find("Canvas");
    eng::SceneObject* panel = canvas ? canvas->child("Panel") : nullptr;
    if (!panel) {
        engine().fault(object().path() + ": startDil finds no \"Panel\" under a shown \"Canvas\"");
        return;
    }
    panel->setShown(shown);
}

} // namespace fn
