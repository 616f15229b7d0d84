#include "games/cups/KupSesi.h"

#include "platform/Engine.h"
#include "platform/audio/AudioPlayer.h"

namespace fn {

void KupSesi::onCollisionEnter(const eng::Contact&) {
    if (auto* player = object().get<eng::AudioPlayer>())
        player->play();
    else
        fault("no audio player for the knock");
}

} // namespace fn
