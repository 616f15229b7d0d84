/*
 * Keeps the stored language, the sprite on the language button and the language panel in step. The
 * panel opens at start only while no language is stored.
 */
#include "shell/startDil.h"

#include "platform/Engine.h"
#include "platform/render/Image.h"

namespace fn {

namespace {
const char* const kLanguage = "dil";
} // namespace

void startDil::start() {
    if (!engine().prefs.has(kLanguage)) showCanvasPanel(*this, true);
    if (button) showOnButton(engine().prefs.getString(kLanguage));
}

void startDil::choose(const std::string& language) {
    engine().prefs.setString(kLanguage, language);
    if (button)
        showOnButton(language);
    else
        fault("no language button");
    // Reached even without a button, so the panel still closes.
    showCanvasPanel(*this, false);
}

void startDil::showOnButton(const std::string& language) {
    auto* image = button->get<eng::Image>();
    if (!image) {
        fault("the language button \"" + button->path() + "\" has no Image");
        return;
    }
    // Falls back to `tr` for anything but "en", as the sound board does.
    image->sprite = language == "en" ? en : tr;
}

} // namespace fn
