#pragma once

#include "city/simulation/displays.hpp"
#include "frame/ui/kit.hpp"
#include "state/save_notices.hpp"

#include <deque>

namespace plotmere {

class CityPlay;
class MessageBar;
class SaveFiles;
class UnsavedMark;

/// Tells on the message bar what the save files report, for as long as it lives, while a city is played, from
/// the end of the zoom that starts its play, and no screen is open over it. A run of failed saves is told at
/// once, and again each minute until a save reaches the disk, which is told too, once a failure has been
/// shown. Each file kept under another name is told at once, for long enough to read its name: a pop-up over
/// the bar only puts it off; should another notice cut it short, it is told again once the bar is free, or,
/// should it not be free within a minute, over what it shows. From a failure's first showing until a save
/// reaches the disk, the mark stays up as well, whatever the bar shows, under whatever covers the bars.
class SaveAnnouncements final : SaveNotices {
public:
    struct Needs {
        const ui::Kit& kit;
        MessageBar& messages;
        const CityPlay& play;
        SaveFiles& saveFiles;
        UnsavedMark& mark;
    };

    /// A failed save is told again this long after it was last shown, while the saves go on failing; a kept
    /// file cut short waits no longer than this for the bar to be free.
    static constexpr Millis repeatAfter = 60s;
    static constexpr Millis failureTime = 5000ms;
    /// Long enough to read a file's name.
    static constexpr Millis keptFileTime = 8000ms;

    explicit SaveAnnouncements(const Needs& needs);
    ~SaveAnnouncements() override;
    SaveAnnouncements(const SaveAnnouncements&) = delete;
    SaveAnnouncements& operator=(const SaveAnnouncements&) = delete;

private:
    void saveFailed(std::string_view reason) override;
    void savedAgain() override;
    void fileKept(const KeptFile& file) override;

    std::string describe(const KeptFile& file) const;
    /// Shows what is due, if it can be read now; answers whether anything is left to tell.
    bool tell();
    void keepTelling();

    Needs use;
    /// While the saves fail: why, in the system's words, worded only as it is told, so that it is told in the
    /// language chosen by then; and when it was last shown in this run.
    std::optional<std::string> failure;
    std::optional<Millis> failureShownAt;
    /// Whether a failure has been shown, in this run or an earlier one, since the city was last said to be
    /// saved again. Only then is it said, once no run is left.
    bool isFailureUnanswered = false;
    /// The kept files' notices not shown yet, those cut short with the moment since which they wait, and the
    /// one on show, or held back by the bar for a pop-up, until it has had its time. One shows at a time,
    /// before the end of a run of failures.
    struct CutShort {
        Announcement notice;
        Millis since;
    };
    std::deque<Announcement> keptFiles;
    std::deque<CutShort> cutShort;
    std::optional<Announcement> keptOnShow;
    Millis keptShownAt{};
    Task telling;
    Scope scope;
};

} // namespace plotmere
