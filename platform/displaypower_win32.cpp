/*
 * Registers a window for the console display state and decodes the messages that follow. The value
 * from watch goes back to unwatch once; the window's messages go through stateIn.
 */
#include "platform/displaypower.h"

#include <windows.h>

namespace displaypower {

std::uintptr_t watch(std::uintptr_t window)
{
    return reinterpret_cast<std::uintptr_t>(RegisterPowerSettingNotification(
        reinterpret_cast<HANDLE>(window), &GUID_CONSOLE_DISPLAY_STATE, DEVICE_NOTIFY_WINDOW_HANDLE));
}

void unwatch(std::uintptr_t registration)
{
    if (registration)
        UnregisterPowerSettingNotification(reinterpret_cast<HPOWERNOTIFY>(registration));
}

State stateIn(const void *message)
{
    const auto *msg = static_cast<const MSG *>(message);
    // lParam points to a POWERBROADCAST_SETTING only with PBT_POWERSETTINGCHANGE, so this test
    // comes before the cast.
    if (msg->message != WM_POWERBROADCAST || msg->wParam != PBT_POWERSETTINGCHANGE || !msg->lParam)
        return State::Unknown;
    const auto *setting = reinterpret_cast<const POWERBROADCAST_SETTING *>(msg->lParam);
    if (!IsEqualGUID(setting->PowerSetting, GUID_CONSOLE_DISPLAY_STATE) || setting->DataLength < sizeof(DWORD))
        return State::Unknown;
    DWORD value;
    // Data is declared as bytes; copying them out avoids reading a DWORD through a cast pointer.
    CopyMemory(&value, setting->Data, sizeof value);
    switch (value) {
    case 0:
        return State::Off;
    case 1:
        return State::On;
    case 2:
        return State::Dimmed;
    default:
        return State::Unknown;
    }
}

} // namespace displaypower
