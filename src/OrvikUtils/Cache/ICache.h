#pragma once

namespace Orvik::Cache {

// Remembers one value, which may expire.
template <class T>
class ICache {
public:
    virtual ~ICache() = default;

    // `defvalue` when there is no value to give.
    virtual T Get(T defvalue, bool ignoreExpired) const = 0;
    virtual void Cache(T element) = 0;
};

}  // namespace Orvik::Cache
