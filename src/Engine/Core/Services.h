#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

// Single shared instances, found by their type. They are released in the reverse of the order they were bound in.
class Services {
public:
    Services() = default;
    Services(Services&&) = default;
    Services& operator=(Services&&) = delete;
    ~Services();

    // A type is bound once: whoever holds the first instance must be able to rely on it, so a later one is dropped.
    template <class T>
    void Bind(std::shared_ptr<std::type_identity_t<T>> instance) {
        if (!Find<T>()) entries.emplace_back(typeid(T), std::move(instance));
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    // Throws when nothing is bound to T.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Get(typeid(T)));
    }

private:
    void* Find(const std::type_info& type) const;
    void* Get(const std::type_info& type) const;

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> entries;
};

}  // namespace Engine
