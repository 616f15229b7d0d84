#pragma once

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

// A cup's voice: says the cup's number when it shows up, in the chosen language, and the
// exclamation when it misses the tower.
class kupSesCal : public eng::Component {
  public:
    std::vector<eng::SoundRef> numaralar;    // Turkish; element i speaks i + 1
    std::vector<eng::SoundRef> engnumaralar; // English, same indexing
    eng::SoundRef ohih;                      // the failure exclamation
    // Applause, for `sesalkis`: no code calls it, but the cup's contract offers it to a scene's button
    // or clip event, so both stay.
    eng::SoundRef alkis;

    static void describe(eng::TypeBuilder<kupSesCal>& t) {
        t.field("numaralar", &kupSesCal::numaralar)
            .field("engnumaralar", &kupSesCal::engnumaralar)
            .field("ohih", &kupSesCal::ohih)
            .field("alkis", &kupSesCal::alkis)
            .op("sescal", &kupSesCal::sescal)
            .op("sesohih", &kupSesCal::sesohih)
            .op("sesalkis", &kupSesCal::sesalkis);
    }
    void start() override;

    void sescal(int no); // speaks the number no + 1
    void sesohih();
    void sesalkis();

  private:
    void oneShot(const eng::SoundRef& clip);
};

} // namespace fn
