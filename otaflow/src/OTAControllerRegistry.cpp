/*
 * Keeps one mutex-guarded table from USB product id to controller factory, and wraps what a
 * factory builds in a shared pointer.
 */
#include "OTAControllerRegistry.h"
#include "OTACtrlBase.h"

#include <map>
#include <mutex>

namespace HXOTA {

namespace {
struct Table {
    std::mutex mutex;
    std::map<int, OTAControllerRegistry::Factory> factories;
};
// Built on first use, because registrations run during static initialization, whose order across
// source files is not fixed.
Table& table()
{
    static Table instance;
    return instance;
}
} // namespace

bool OTAControllerRegistry::add(int pid, Factory factory)
{
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    // The first factory for a pid stays; a duplicate is dropped and gives false.
    return t.factories.emplace(pid, std::move(factory)).second;
}

std::shared_ptr<OTACtrlBase> OTAControllerRegistry::create(WriteFunction writeFn, ReadFunction readFn,
                                                           int vid, int pid)
{
    Factory factory;
    {
        Table& t = table();
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.factories.find(pid);
        if (it == t.factories.end())
            return nullptr;
        // Copied so that the factory runs without the lock held.
        factory = it->second;
    }
    OTACtrlBase* ctrl = factory(std::move(writeFn), std::move(readFn), vid, pid);
    if (!ctrl)
        return nullptr;
    return std::shared_ptr<OTACtrlBase>(ctrl, [](OTACtrlBase* c) {
        // Joins the threads while the derived object, whose virtual run they call, still exists.
        c->shutdown();
        delete c;
    });
}

} // namespace HXOTA
