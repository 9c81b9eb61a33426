#pragma once

#include <cstdint>

namespace plotmere {

/// What a network reports, at any time after it was started.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void started() = 0;
    /// These two answer the last `load`.
    virtual void loaded() = 0;
    virtual void failed() = 0;
    /// The advert has gone, watched to its end or not.
    virtual void closed(bool earnedReward) = 0;
};

enum class Consent : std::uint8_t {
    notRequired,
    required,
    /// The form is up.
    asking,
    obtained,
};

/// A source of rewarded adverts.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// The number of its placements, which are tried from the best paid, tier 1, down.
    virtual int tierCount() const { return 1; }
    virtual Consent consent() const { return Consent::notRequired; }
    /// Shows the consent form. A refusal leaves consent required.
    virtual void askForConsent() {}

    virtual void start(AdListener& listener) = 0;
    virtual void load(int tier) = 0;
    virtual void show(int tier, bool withSound) = 0;
};

} // namespace plotmere
