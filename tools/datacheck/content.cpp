/*
 * Goes through the shipped pictures, animations, sounds and cartoons and tries to load each one.
 * The first three are found by listing the asset folders, so a new file is covered without being
 * named here, while the cartoons come from the running game's CartoonMgr. Many results are dropped
 * on purpose of the call: where no Log::Problem stands beside a lookup, a report can come only
 * from the lookup itself.
 */
#include <SDL.h>

#include "collections/cartoons/cartoon_mgr.h"
#include "datacheck/checks.h"
#include "platform/animation/machine.h"
#include "platform/animation/rig.h"
#include "platform/audio/audio.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/lang/languages.h"
#include "platform/scene/scene.h"

namespace {

constexpr int TRIAL_PIXELS = 24;
constexpr double SHORTEST_TRACK_SECONDS = 30;

/// The files' names as the game knows them: beneath the folder, and without the extension.
std::vector<std::string> Names(const std::string& folder, const std::string& extension) {
    const std::string root = AssetPath(folder) + '/';
    std::vector<std::string> names;
    for (const std::string& path : ListFiles(root, extension)) {
        // Cuts the root and the extension off: with ".svg", "icon/coin.svg" beneath the root
        // becomes "icon/coin". The root's closing slash is counted in its size, so no name starts
        // with one.
        names.push_back(path.substr(root.size(), path.size() - root.size() - extension.size()));
    }
    return names;
}

void CheckPictures() {
    for (const std::string& file : Names("data/art", ".svg")) {
        Sprite(file).Load();
        for (const std::string& id : SvgMembers(file)) {
            const Svg* svg = Sprite(file + '#' + id).Load();
            // A member can load and still give no pixels, so each is also drawn at a small trial
            // size.
            if (svg && svg->Rasterise(TRIAL_PIXELS, TRIAL_PIXELS).pixels.empty())
                Log::Problem(file + '#' + id + " cannot be drawn");
        }
    }
    // Covers the sprites set on images in the live scene, which is why the game has to be running.
    for (const Image* image : Scene::Instance().Root().GetAll<Image>()) image->sprite.Load();
}

void CheckMachine(const Machine& machine) {
    // A costume is a picture file with one member for each rig part, named "picture#part". An
    // empty name means there is no costume to check.
    const auto checkCostume = [](const std::string& picture) {
        if (picture.empty()) return;
        for (const std::string_view part : Rig::PARTS) Sprite(picture + '#' + std::string(part)).Load();
    };
    for (const Machine::Layer& layer : machine.layers) {
        checkCostume(layer.wear);
        for (const Machine::State& state : layer.states) checkCostume(state.wear);
    }
}

void CheckAnimations() {
    for (const std::string& name : Names("data/animations", ".json")) {
        const Json file = Json::Load(AssetPath("data/animations/" + name + ".json"));
        for (const char* section : {"clips", "machines"}) {
            // Entries of both sections are looked up in the same way, as "file#entry".
            for (const auto& entry : file[section].Members()) CheckMachine(*Machine::Find(name + '#' + entry.first));
        }
    }
}

void CheckSound(const std::string& clip) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(Audio::ClipPath(clip).c_str(), &format, &bytes, &length) || length == 0) {
        return Log::Problem("the sound " + clip + " does not load");
    }
    // The samples are read as signed 16-bit values, whatever format the file declares.
    const auto* samples = reinterpret_cast<const int16_t*>(bytes);
    const size_t count = length / sizeof(int16_t);
    // A sample at either end of the 16-bit range is taken as a sign that the sound was cut off at
    // full volume.
    if (std::any_of(samples, samples + count, [](int16_t s) { return s == INT16_MAX || s == INT16_MIN; }))
        Log::Problem(clip + " clips");
    // The count covers all channels together, so the limit is multiplied by them: 30 seconds at
    // 44100 Hz in stereo is 2,646,000 samples.
    if (clip.starts_with("tracks/") && count < SHORTEST_TRACK_SECONDS * format.freq * format.channels)
        Log::Problem(clip + " is too short");
    SDL_FreeWAV(bytes);
}

void CheckCartoon(const CartoonData& cartoon) {
    Tr(cartoon.cartoonName);
    for (const Page& page : cartoon.pageList) {
        Tr(page.characterName);
        Tr(page.dialog);
        for (const std::string& name : {page.spriteBG, page.spriteCharacter}) {
            // A page may leave either picture out; only a name that is given and does not load is
            // reported.
            if (!CartoonMgr::GetSprite(name).Load() && !name.empty())
                Log::Problem(cartoon.cartoonName + " lacks the picture " + name);
        }
    }
}

}  // namespace

void CheckContent() {
    CheckPictures();
    CheckAnimations();
    for (const std::string& clip : Names("data/audio", ".abc")) CheckSound(clip);
    for (const AllCartoon& file : CartoonMgr::Instance().cartoonDataFileArr) {
        for (const CartoonData& cartoon : file.cartoonList) CheckCartoon(cartoon);
    }
}
