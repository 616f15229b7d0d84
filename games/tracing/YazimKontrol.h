#pragma once
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Registry.h"

#include <optional>
#include <vector>

namespace fn {

class InkLineTest;
class sescal;

// One stroke of a number: a chain of points passed in order by the finger. The follower glides to
// the point to reach; each point reached is hidden (with a ding while more follow); straying from
// the point to reach, or lifting the finger before the last one, restarts the stroke; lifting after
// the last keeps the drawn line and brings the second stroke or the continue button.
class YazimKontrol : public eng::Component {
  public:
    bool devamettir = false;           // a second stroke of the same number follows this one
    std::vector<eng::ObjectRef> nokta; // the points in tracing order, each with a sprite
    eng::ObjectRef line;               // the current finger line (an InkLineTest)
    bool basladi = false;              // tracing under way
    eng::TemplateRef linepref;         // the finger line template

    static void describe(eng::TypeBuilder<YazimKontrol>& t) {
        t.field("devamettir", &YazimKontrol::devamettir)
            .field("nokta", &YazimKontrol::nokta)
            .field("line", &YazimKontrol::line)
            .field("basladi", &YazimKontrol::basladi)
            .field("linepref", &YazimKontrol::linepref);
    }
    void start() override;
    void update() override;

    int sira() const { return sira_; }
    bool bitti() const { return bitti_; }

  private:
    void resetVaules();
    InkLineTest* ink() const;
    sescal* sesler() const;
    eng::SceneObject* point(int i) const { return nokta[std::size_t(i)].get(); }
    float distanceTo(eng::Vec2 from, int i) const;
    void tint(int i, eng::Color c) const;
    void complete();
    // A point destroyed under the stroke stops it, with one fault line.
    bool pointsLost();

    eng::ObjectRef takip_;  // the follower
    eng::ObjectRef raksay_; // carries the digit counter and the sound board
    eng::ObjectRef bolum2_; // the second stroke, shown when this one is complete
    eng::Vec2 pos_;         // the pointer's world position
    eng::Vec2 eskipos_;     // the pointer's world position at the end of the previous tracing frame
    float ara_ = 0;         // distance from pos_ to the point to reach
    float eskiara_ = 0;     // distance from eskipos_ to the point to reach
    float enyakin_ = 0;     // reference distance for noticing that the finger strays
    int sira_ = 0;          // index in nokta of the point to reach
    std::optional<std::vector<eng::Vec2>> sPos_; // the points, rebuilt each frame the finger is down
    bool bitti_ = false;
    bool broken_ = false; // the scene gave no points: the stroke does nothing
};

} // namespace fn
