#include "scene/play/save_announcements.hpp"

#include "frame/ui/scene_manager.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/hud/unsaved_mark.hpp"
#include "scene/play/city_play.hpp"
#include "state/save_files.hpp"

namespace plotmere {
namespace {

/// How often what waits looks for its moment.
constexpr Millis lookAgain = 250ms;

} // namespace

SaveAnnouncements::SaveAnnouncements(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {
    use.saveFiles.tellNoticesTo(this);
}

SaveAnnouncements::~SaveAnnouncements() {
    use.saveFiles.tellNoticesTo(nullptr);
}

void SaveAnnouncements::saveFailed(std::string_view reason) {
    failure = std::string(reason);
    failureShownAt.reset();
    keepTelling();
}

void SaveAnnouncements::savedAgain() {
    failure.reset();
    use.mark.hide();
    keepTelling();
}

void SaveAnnouncements::fileKept(const KeptFile& file) {
    keptFiles.push_back({describe(file), keptFileTime});
    keepTelling();
}

std::string SaveAnnouncements::describe(const KeptFile& file) const {
    const ui::Kit& kit = use.kit;
    using enum KeptFile::Cause;
    switch (file.cause) {
    case unreadable:
        return file.holding == KeptFile::Holding::map
                   ? kit.translate("the city map could not be read; it is kept as \"<>\"", file.keptAs)
                   : kit.translate("the city configuration could not be read; it is kept as \"<>\"",
                                   file.keptAs);
    case withoutRecord:
        return file.inPlace == KeptFile::InPlace::serversCity
                   ? kit.translate("city configuration could not be loaded, restored from internet; this "
                                   "device's own map is kept as \"<>\"",
                                   file.keptAs)
                   : kit.translate(
                         "without its configuration the city map cannot be played; it is kept as \"<>\"",
                         file.keptAs);
    case numbersOutOfRange:
        return kit.translate("some numbers of the city configuration could not be read; it is kept as \"<>\"",
                             file.keptAs);
    case tilesLost:
        return file.tilesLost == 1
                   ? kit.translate(
                         "1 tile of the city map could not be read; the whole map is kept as \"<>\"",
                         file.keptAs)
                   : kit.translate(
                         "<> tiles of the city map could not be read; the whole map is kept as \"<>\"",
                         file.tilesLost, file.keptAs);
    }
    return {};
}

void SaveAnnouncements::keepTelling() {
    if (tell() && !telling.isActive())
        telling = scope.every(lookAgain, [this] {
            if (!tell())
                telling.cancel();
        });
}

// What comes from the save files takes the bar as any notice does, but for a kept file cut short: that
// waits for the bar to be free, so as not to cut short another in turn, unless it has waited too long.
bool SaveAnnouncements::tell() {
    const Millis now = use.kit.scheduler().now();
    MessageBar& bar = use.messages;
    // One that the bar holds back for a pop-up has not begun its time.
    if (keptOnShow && bar.isHolding(*keptOnShow)) {
        keptShownAt = now;
    } else if (keptOnShow && !bar.isShowing(*keptOnShow)) {
        if (now - keptShownAt < keptOnShow->duration) {
            keptOnShow->isLogged = false;
            cutShort.push_back({*keptOnShow, now});
        }
        keptOnShow.reset();
    }

    const auto showKept = [&](const Announcement& notice) {
        keptOnShow = notice;
        keptShownAt = now;
        bar.addMessage(notice);
    };
    const bool isSavedAgainDue = !failure && isFailureUnanswered;
    const bool isLeft = failure || isSavedAgainDue || keptOnShow || !keptFiles.empty() || !cutShort.empty();
    if (!isLeft || !use.play.isSettled() || use.kit.vistrel.isOverlay)
        return isLeft;
    // Once shown, it stays under the screens that come over the city, as the bars do, until a save reaches
    // the disk.
    if (failure)
        use.mark.show(*failure);

    if (failure && (!failureShownAt || now - *failureShownAt >= repeatAfter)) {
        // Logged only as the failure first shows.
        bar.addMessage({describeSaveFailure(use.kit, *failure), failureTime, !failureShownAt});
        failureShownAt = now;
        isFailureUnanswered = true;
    } else if (keptOnShow) {
        return true;
    } else if (!keptFiles.empty()) {
        showKept(keptFiles.front());
        keptFiles.pop_front();
    } else if (isSavedAgainDue) {
        bar.addMessage(use.kit.translate("the city is saved again"), failureTime);
        isFailureUnanswered = false;
    } else if (!cutShort.empty() && (bar.isFree() || now - cutShort.front().since >= repeatAfter)) {
        showKept(cutShort.front().notice);
        cutShort.pop_front();
    }
    return true;
}

} // namespace plotmere
