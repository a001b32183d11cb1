// Feeds the cloud snapshot reader any text, in a running game. It must never fail; what it accepts must write back
// to a text that reads as the same record, and what it refuses must leave every stored and every live value as it was.

#include <cstdint>
#include <sstream>

#include "core/data_mgr.h"
#include "platform/store/store.h"
#include "playtest/script.h"
#include "services/cloud/cloud_parser.h"
#include "services/cloud/cloud_parser_data.h"

namespace {

/// A game under way, whose values all differ from a new one's where the first steps of a load would write.
class Game {
public:
    Game() {
        for (const char* line : {"set introActive bool true", "set cash double 7.5e30", "set mana int 41",
                                 "set goldmana int 9", "set beggarLevel int 120", "start"}) {
            script.Run(line);
        }
        DataMgr::Instance().Save();
        before = Store::Instance().Values();
    }

    /// Whether the store holds what it held at the start, once the live records are saved into it too.
    bool IsAsItWas() const {
        DataMgr::Instance().Save();
        return Store::Instance().Values() == before;
    }

private:
    Player player;
    std::ostringstream printed;
    Script script{player, printed};
    StoredValues before;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Game game;
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    if (const std::optional<CloudParserData> snapshot = CloudParserData::Read(text)) {
        const std::optional<CloudParserData> again = CloudParserData::Read(snapshot->ToText());
        if (!again || !(*again == *snapshot)) __builtin_trap();
        return 0;
    }
    if (CloudParser::GetCloudeParseData(text) || !game.IsAsItWas()) __builtin_trap();
    return 0;
}
