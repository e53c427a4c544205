#pragma once

#include <memory>

#include "Orvik/Localization/Entry.h"

namespace Orvik::Localization::Sources {

// A sequence of entries, produced on demand.
class ILocalizationSource {
public:
    // One walk through the sequence. It must not outlive its source.
    class Enumerator {
    public:
        virtual ~Enumerator() = default;

        // False at the end.
        virtual bool MoveNext() = 0;
        // What the last successful step produced.
        virtual const Entry& Current() const = 0;
    };

    virtual ~ILocalizationSource() = default;

    virtual std::unique_ptr<Enumerator> GetEnumerator() = 0;
    // Releases what the source reads from before the source itself ends.
    virtual void Dispose() = 0;
};

using LocalizationSourceEvent = Engine::Event<ILocalizationSource>;

}  // namespace Orvik::Localization::Sources
