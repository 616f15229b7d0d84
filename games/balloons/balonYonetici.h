#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

class sescal;

// The balloon level's manager: spawns balloons at seven points, keeps the target number, lights the
// green and red markers and ends the level (won after target 10, lost when every red marker is lit).
class balonYonetici : public eng::Component {
  public:
    std::vector<eng::ObjectRef> balon;   // balloon templates, indices 0..6 are drawn
    std::vector<eng::ObjectRef> yer;     // spawn points, indices 0..6
    int num = 1;                         // current target, 1..10; 11 once the last is done
    std::vector<eng::ObjectRef> yesil;   // green markers, one lit per correct pop
    std::vector<eng::ObjectRef> kirmizi; // red markers; their count of wrong pops ends the level

    static void describe(eng::TypeBuilder<balonYonetici>& t) {
        t.field("balon", &balonYonetici::balon)
            .field("yer", &balonYonetici::yer)
            .field("num", &balonYonetici::num)
            .field("yesil", &balonYonetici::yesil)
            .field("kirmizi", &balonYonetici::kirmizi)
            .op("yesilArttir", &balonYonetici::yesilArttir)
            .op("kirmiziArttir", &balonYonetici::kirmiziArttir)
            .op("numaraArttir", &balonYonetici::numaraArttir);
    }
    void start() override;
    void update() override;

    void yesilArttir();
    void kirmiziArttir();
    void numaraArttir();

    int yesilNo() const { return yesilNo_; }
    int kirmiziNo() const { return kirmiziNo_; }
    float bittizaman() const { return bittizaman_; }
    // The level's sound board, on the same object; null (and a logged fault) when it is missing.
    sescal* sesler() const;

  private:
    static constexpr int kPoints = 7;
    void announce();

    eng::ObjectRef numara_; // the object whose label shows the target
    float bittizaman_ = 0;  // seconds left before the winning stop, counting while above 0
    std::vector<float> zaman_ = std::vector<float>(kPoints, 0.0f); // one spawn timer per point
    int yesilNo_ = 0;
    int kirmiziNo_ = 0;
};

} // namespace fn
