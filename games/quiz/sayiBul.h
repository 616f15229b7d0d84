#pragma once
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Refs.h"
#include "platform/core/Registry.h"

#include <string>
#include <vector>

namespace fn {

// The find-the-number quiz: ten questions, each number 1 to 10 once in random order. A question is a
// row of three numbers in a row with one of them a "?" (`u1`..`u3`) and three answers (`a1`..`a3`,
// the labels of the answer buttons), one of them the missing number. After the tenth it shows the
// child "Panel" of its object's parent, with applause.
class sayiBul : public eng::Component {
  public:
    std::vector<eng::FontMaterialRef> mat; // at least two: one for the "?", another for the rest
    int sayino = 0;                        // the number to find, 1 to 10
    eng::ObjectRef u1, u2, u3;             // the question row, left to right (text labels)
    eng::ObjectRef a1, a2, a3;             // the answer labels, each a child of its button

    static constexpr int kQuestions = 10;

    static void describe(eng::TypeBuilder<sayiBul>& t) {
        t.field("mat", &sayiBul::mat)
            .field("sayino", &sayiBul::sayino)
            .field("u1", &sayiBul::u1)
            .field("u2", &sayiBul::u2)
            .field("u3", &sayiBul::u3)
            .field("a1", &sayiBul::a1)
            .field("a2", &sayiBul::a2)
            .field("a3", &sayiBul::a3)
            .op("sayiyap", &sayiBul::sayiyap);
    }
    void start() override;

    // Asks the next question, or ends the level once all ten are asked.
    void sayiyap();

    const std::vector<int>& sayilar() const { return sayilar_; }

  private:
    void write(const eng::ObjectRef& to, const char* field, const std::string& text,
               const eng::FontMaterialRef* material);
    void playOn(eng::SceneObject* obj, const char* field, const char* clip);
    void finish();

    std::vector<int> sayilar_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; // numbers not asked yet
    bool bitti_ = false;                                      // the end panel is shown
};

} // namespace fn
