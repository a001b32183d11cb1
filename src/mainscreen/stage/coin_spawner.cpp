/*
 * Keeps a ring of ready-made coins; each pull moves the next one to the point and shows it, and
 * the coin's animation event hides it again.
 */
#include "mainscreen/stage/coin_spawner.h"

#include "platform/store/store.h"

void CoinSpawner::InfoSetting() {
    if (Store::Instance().GetInt("CoinEffect", 1) == 0) return;
    for (int i = 0; i < MAXCOUNT; ++i) {
        Animator& coin = makeCoin(GetNode());
        coin.onEvent.Add(coin, [&coin](const std::string&) { coin.GetNode().Hide(); });
        _objs.push_back(&coin.GetNode());
    }
}

void CoinSpawner::PullObj(Vec2 point) {
    // Empty when the effect is off; the modulo below needs at least one coin.
    if (_objs.empty()) return;
    _objs[_currentIndex]->position = point;
    _objs[_currentIndex]->Show();
    _currentIndex = (_currentIndex + 1) % _objs.size();
}
