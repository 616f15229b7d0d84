#pragma once
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

class sescal;

// The digit counter: which of the ten numbers is being traced. The continue button moves on to
// the next number (and speaks it), clearing every finger line; after the tenth the end panel shows.
class rakamsayici : public eng::Component {
  public:
    int rakamsira = 0;                    // index of the number being traced: k for the number k + 1
    std::vector<eng::ObjectRef> rakamlar; // entry k is the tracing set of the number k + 1

    static void describe(eng::TypeBuilder<rakamsayici>& t) {
        t.field("rakamsira", &rakamsayici::rakamsira)
            .field("rakamlar", &rakamsayici::rakamlar)
            .op("arttir", &rakamsayici::arttir);
    }
    void start() override;
    void arttir();

  private:
    static constexpr int kNumbers = 10;
    void showSet(int k, bool shown);
    sescal* sesler() const;
};

} // namespace fn
