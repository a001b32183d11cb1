#include "minigames/aquarium/collection.h"

#include <gtest/gtest.h>

TEST(CollectionTest, ACountTurnsRedOnceItCoversWhatTheDishNeeds) {
    struct Case {
        int count, needed;
        const char* shown;
    };
    for (const Case& c : {Case{29, 30, "29"}, Case{30, 30, "<color=red>30</color>"},
                          Case{31, 30, "<color=red>31</color>"}, Case{0, 3, "0"}}) {
        EXPECT_EQ(Collection::ColorText(std::to_string(c.count), c.count, c.needed), c.shown) << c.count;
    }
}
