#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// The fruit count of one row, on the row's holder and on every fruit copy of the row.
class meyvenoTut : public eng::Component {
  public:
    int no = 0; // fruits in the row, 1..10; the manager deals it each round

    static void describe(eng::TypeBuilder<meyvenoTut>& t) { t.field("no", &meyvenoTut::no); }
};

} // namespace fn
