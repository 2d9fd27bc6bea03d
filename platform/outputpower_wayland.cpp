/*
 * Keeps a list of outputs current from the compositor's events. The registry listener adds and
 * removes entries, and the listeners on each output and its power object write the name and state
 * into the entry. These callbacks run only while events are dispatched, in watch's roundtrips and
 * in read, so stateOf answers from what was last dispatched. When the connection breaks, read
 * closes it but leaves the Watch itself for unwatch to delete.
 */
#include "platform/outputpower.h"

#include "output-power-management-client.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <list>
#include <string>

namespace outputpower {

struct Output {
    // The registry's number for the output, by which withdrawn finds the entry.
    uint32_t global = 0;
    wl_output *output = nullptr;
    // Null until the manager is known, which may be after the output is announced.
    zwlr_output_power_v1 *power = nullptr;
    std::string name;
    State state = State::Unknown;
};

struct Watch {
    // Null once read has closed a broken connection.
    wl_display *display = nullptr;
    zwlr_output_power_manager_v1 *manager = nullptr;
    // A list keeps each entry in place while others come and go; a growing vector would move them
    // and leave the listeners with dangling addresses.
    std::list<Output> outputs; // their addresses are the listeners' data
};

namespace {

void outputGeometry(void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *, const char *,
                    int32_t)
{
}

void outputMode(void *, wl_output *, uint32_t, int32_t, int32_t, int32_t)
{
}

void outputDone(void *, wl_output *)
{
}

void outputScale(void *, wl_output *, int32_t)
{
}

void outputName(void *data, wl_output *, const char *name)
{
    static_cast<Output *>(data)->name = name;
}

void outputDescription(void *, wl_output *, const char *)
{
}

// libwayland aborts on an event whose handler is null, so the events of no interest have empty
// functions.
const wl_output_listener outputListener
    = {outputGeometry, outputMode, outputDone, outputScale, outputName, outputDescription};

void powerMode(void *data, zwlr_output_power_v1 *, uint32_t mode)
{
    static_cast<Output *>(data)->state = mode == ZWLR_OUTPUT_POWER_V1_MODE_OFF ? State::Off : State::On;
}

// The output is gone, or another client controls its power: unknown.
void powerFailed(void *data, zwlr_output_power_v1 *)
{
    static_cast<Output *>(data)->state = State::Unknown;
}

const zwlr_output_power_v1_listener powerListener = {powerMode, powerFailed};

// Called when an output or the manager is announced, as either may come first. Without a manager
// it does nothing, and an output that has its power object keeps it.
void watchPower(Watch *watch, Output &output)
{
    if (!watch->manager || output.power)
        return;
    output.power = zwlr_output_power_manager_v1_get_output_power(watch->manager, output.output);
    zwlr_output_power_v1_add_listener(output.power, &powerListener, &output);
}

void announced(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *watch = static_cast<Watch *>(data);
    // An output too old to send its name gets no entry, as stateOf could not find it.
    if (!std::strcmp(interface, wl_output_interface.name) && version >= WL_OUTPUT_NAME_SINCE_VERSION) {
        watch->outputs.emplace_back();
        Output &output = watch->outputs.back();
        output.global = name;
        output.output = static_cast<wl_output *>(
            wl_registry_bind(registry, name, &wl_output_interface, WL_OUTPUT_NAME_SINCE_VERSION));
        wl_output_add_listener(output.output, &outputListener, &output);
        watchPower(watch, output);
    } else if (!std::strcmp(interface, zwlr_output_power_manager_v1_interface.name)) {
        watch->manager = static_cast<zwlr_output_power_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_output_power_manager_v1_interface, 1));
        // Catches up on the outputs announced before the manager.
        for (Output &output : watch->outputs)
            watchPower(watch, output);
    }
}

// An output that goes takes its entry along: one plugged in again under
// the same name is told afresh.
void withdrawn(void *data, wl_registry *, uint32_t name)
{
    auto *watch = static_cast<Watch *>(data);
    watch->outputs.remove_if([name](const Output &output) {
        if (output.global != name)
            return false;
        // The proxies go before the entry is erased, because their listeners hold its address.
        if (output.power)
            zwlr_output_power_v1_destroy(output.power);
        wl_output_release(output.output);
        return true;
    });
}

const wl_registry_listener registryListener = {announced, withdrawn};

} // namespace

Watch *watch()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    auto *made = new Watch;
    made->display = display;
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, made);
    // The globals, then each output's name and power.
    if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0 || !made->manager) {
        // A compositor without the power manager ends here as well, so a Watch that is returned
        // had a manager.
        unwatch(made);
        return nullptr;
    }
    return made;
}

void unwatch(Watch *watch)
{
    if (!watch)
        return;
    // Disconnecting frees every proxy on the compositor's side; a broken
    // connection was closed already.
    if (watch->display)
        wl_display_disconnect(watch->display);
    delete watch;
}

int descriptor(const Watch *watch)
{
    return watch && watch->display ? wl_display_get_fd(watch->display) : -1;
}

bool read(Watch *watch)
{
    if (!watch || !watch->display)
        return false;
    wl_display *display = watch->display;
    // Reading can be prepared only while the queue is empty, so events already queued are
    // dispatched first.
    while (wl_display_prepare_read(display) != 0)
        wl_display_dispatch_pending(display);
    // Sends what the callbacks asked for, such as the binding of an output just plugged in.
    wl_display_flush(display);
    if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) {
        wl_display_disconnect(display);
        // From here descriptor gives -1, and unwatch does not disconnect a second time.
        watch->display = nullptr;
        for (Output &output : watch->outputs)
            output.state = State::Unknown;
        return false;
    }
    return true;
}

State stateOf(const Watch *watch, const char *name)
{
    if (!watch)
        return State::Unknown;
    for (const Output &output : watch->outputs) {
        if (output.name == name)
            return output.state;
    }
    return State::Unknown;
}

} // namespace outputpower
