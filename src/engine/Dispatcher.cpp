#include "engine/Dispatcher.h"

#include "engine/RuntimeError.h"

#include <new>
#include <string>

namespace engine {

bool Dispatcher::run(std::string_view what, const std::function<void()>& entry) const
{
    try {
        entry();
        return true;
    } catch (const ScriptedDrawError&) {
        throw; // the script's fault, not the game's: the runner reports it
    } catch (const std::bad_alloc&) {
        throw; // nothing sensible can go on without memory
    } catch (const std::exception& e) {
        log_.error(std::string(what).append(": ").append(e.what()));
        return false;
    }
}

} // namespace engine
