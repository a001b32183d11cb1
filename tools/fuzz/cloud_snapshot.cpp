// Feeds the cloud snapshot reader any text, in a running game. It must never fail; what it accepts must write back
// to a text that reads as the same record, and the game it is applied to must play on with every invariant of the
// monkey's holding; what it refuses must leave every stored and every live value as it was.

#include <cstdint>
#include <iostream>
#include <sstream>

#include "core/data_mgr.h"
#include "platform/store/store.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "services/cloud/cloud_parser.h"
#include "services/cloud/cloud_parser_data.h"

namespace {

using namespace std::chrono_literals;

/// Of play after a snapshot is applied: a few seconds of the timers, then some of the monkey's actions.
constexpr Ticks PLAY_ON = 3s;
constexpr int MONKEY_ACTIONS = 20;

/// A game under way, whose values all differ from a new one's where the first steps of a load would write.
class Game {
public:
    Game() {
        for (const char* line : {"set introActive bool true", "set cash double 7.5e30", "set mana int 41",
                                 "set goldmana int 9", "set beggarLevel int 120", "start"}) {
            script.Run(line);
        }
        Remember();
    }

    /// Whether the store holds what it held before, once the live records are saved into it too.
    bool IsAsItWas() const {
        DataMgr::Instance().Save();
        return Store::Instance().Values() == before;
    }

    /// Applies the snapshot and plays on, then goes back to the game as it was before.
    void PlayOn(std::string_view text) {
        if (!CloudParser::GetCloudeParseData(text)) Fail("an accepted snapshot was not applied");
        try {
            player.Wait(PLAY_ON);
            if (!player.IsRunning()) player.Start();
            RunMonkey(player, MONKEY_ACTIONS, printed);
            if (player.IsRunning()) player.Kill();
        } catch (const PlayError& error) {
            Fail(error.what());
        }
        printed.str("");
        player.WithStore([this](Store& store) {
            store.DeleteAll();
            for (const auto& [key, value] : before) store.Set(key, value);
        });
        player.Start();
        Remember();
    }

private:
    [[noreturn]] static void Fail(const std::string& why) {
        std::cerr << why << '\n';
        __builtin_trap();
    }

    void Remember() {
        DataMgr::Instance().Save();
        before = Store::Instance().Values();
    }

    Player player;
    std::ostringstream printed;
    Script script{player, printed};
    StoredValues before;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    if (const std::optional<CloudParserData> snapshot = CloudParserData::Read(text)) {
        const std::optional<CloudParserData> again = CloudParserData::Read(snapshot->ToText());
        if (!again || !(*again == *snapshot)) __builtin_trap();
        game.PlayOn(text);
        return 0;
    }
    if (CloudParser::GetCloudeParseData(text) || !game.IsAsItWas()) __builtin_trap();
    return 0;
}
