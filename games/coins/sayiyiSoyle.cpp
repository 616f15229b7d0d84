/*
 * A tap reads the number on the label beneath this object and has the sound board speak it.
 */
#include "games/coins/sayiyiSoyle.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Label.h"
#include "shell/LevelKit.h"
#include "shell/sescal.h"

#include <string>

namespace fn {

void sayiyiSoyle::onPointerDown(const eng::PointerEvent&) {
    const auto* label = object().getInChildren<eng::Label>();
    const std::string& digits = label ? label->text : std::string();
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
        return;
    const int n = std::stoi(digits);
    if (n < 1) return;
    // The board counts from zero: label "7" passes 6. Zero is turned away above, as it would pass
    // -1.
    if (auto* board = soundBoard(*this, ses.get())) board->playsayilar(n - 1);
}

} // namespace fn
