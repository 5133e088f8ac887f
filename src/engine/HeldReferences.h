#pragma once
// The references a component holds beyond its own members, in its lists (a record per
// trophy-road slot, say), named by where they are held, so that the scene can check them
// with the component's own once it is built. A component lists them in
// Component::listHeldReferences.
#include "engine/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class HeldReferences {
public:
    struct Held {
        std::string where; // "trophyAward[3]"
        const RefBase* ref;
    };

    // Every reference that a record of the kind holds, in each record of the list.
    template <class Record>
    HeldReferences& records(const char* list, const std::vector<Record>& items)
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto* base = reinterpret_cast<const unsigned char*>(&items[i]);
            for (const std::size_t offset : offsetsIn<Record>())
                held_.push_back({indexed(list, i), reinterpret_cast<const RefBase*>(base + offset)});
        }
        return *this;
    }
    template <class T>
    HeldReferences& refs(const char* list, const std::vector<Ref<T>>& items)
    {
        for (std::size_t i = 0; i < items.size(); ++i) held_.push_back({indexed(list, i), &items[i]});
        return *this;
    }

    const std::vector<Held>& held() const { return held_; }

private:
    static std::string indexed(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

    // Where in a record of the kind its references lie, found once by making one and
    // listing the references made with it.
    template <class Record>
    static const std::vector<std::size_t>& offsetsIn()
    {
        static const std::vector<std::size_t> offsets = [] {
            std::vector<const RefBase*> listed;
            std::vector<std::size_t> found;
            const RefBase::Listing listing(listed);
            const Record probe{};
            const auto begin = reinterpret_cast<std::uintptr_t>(&probe);
            for (const RefBase* ref : listed) {
                const auto at = reinterpret_cast<std::uintptr_t>(ref);
                if (at >= begin && at < begin + sizeof(Record)) found.push_back(at - begin);
            }
            return found;
        }();
        return offsets;
    }

    std::vector<Held> held_;
};

} // namespace engine
