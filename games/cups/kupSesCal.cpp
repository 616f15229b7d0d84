/*
 * Speaks the cup's number at start from the list that the "dil" preference selects; the voice, the
 * exclamation and the applause all go through oneShot() to the object's own audio player.
 */
#include "games/cups/kupSesCal.h"

#include "games/cups/kupsifirla.h"

#include "platform/Engine.h"
#include "platform/audio/AudioPlayer.h"

namespace fn {

void kupSesCal::start() {
    // At a count of 20 the tower is complete, so the cup stays silent.
    if (kupsifirla* count = require<kupsifirla>("Canvas");
        count && count->kupsayisi < kupsifirla::kWinningCount)
        sescal(count->kupsayisi);
}

void kupSesCal::sescal(int no) {
    // The match is exact: "EN" gets the Turkish list.
    const auto& list = engine().prefs.getString("dil") == "en" ? engnumaralar : numaralar;
    if (no < 0 || std::size_t(no) >= list.size()) {
        faultOnce("no voice for the number " + std::to_string(no + 1));
        return;
    }
    oneShot(list[std::size_t(no)]);
}

void kupSesCal::sesohih() { oneShot(ohih); }

void kupSesCal::sesalkis() { oneShot(alkis); }

void kupSesCal::oneShot(const eng::SoundRef& clip) {
    if (auto* player = object().get<eng::AudioPlayer>())
        player->playOneShot(clip);
    else
        faultOnce("no audio player for the cup's voice");
}

} // namespace fn
