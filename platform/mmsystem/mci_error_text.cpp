// mci_error_text.cpp: mciGetErrorString: the text of each MCI error code this machine gives.
#include "platform/api/mmsystem_mci.h"
#include "platform/base/bounded_copy.h"

namespace {

struct ErrorText {
    MCIERROR code;
    const char* text;
};

constexpr ErrorText ERROR_TEXTS[] = {
    {0, "The specified command was carried out."},
    {MCIERR_INVALID_DEVICE_ID, "Invalid device ID. Use the ID given to the device when it was opened."},
    {MCIERR_UNRECOGNIZED_KEYWORD, "The driver cannot recognize the specified command parameter."},
    {MCIERR_UNRECOGNIZED_COMMAND, "The driver cannot recognize the specified command."},
    {MCIERR_HARDWARE, "The specified device is not working. Check that it is connected and set up."},
    {MCIERR_INVALID_DEVICE_NAME, "The specified device is not open or is not recognized by MCI."},
    {MCIERR_OUT_OF_MEMORY, "Not enough memory is available for this task."},
    {MCIERR_DEVICE_OPEN, "The device name is already being used as an alias by this application. Use a unique alias."},
    {MCIERR_CANNOT_LOAD_DRIVER, "The specified device driver could not be loaded."},
    {MCIERR_MISSING_PARAMETER, "The specified command requires a parameter that was not given."},
    {MCIERR_UNSUPPORTED_FUNCTION, "The MCI device does not support the specified command."},
    {MCIERR_FILE_NOT_FOUND, "Cannot find the specified file. Make sure the path and file name are correct."},
    {MCIERR_DEVICE_NOT_READY, "The device driver is not ready."},
    {MCIERR_INTERNAL, "A problem occurred in MCI."},
    {MCIERR_DRIVER, "The device driver has a problem."},
    {MCIERR_CANNOT_USE_ALL, "The device name \"all\" is not allowed for this command."},
    {MCIERR_EXTENSION_NOT_FOUND, "The file name extension has no device type associated with it. Give a device type."},
    {MCIERR_OUTOFRANGE, "The specified position is outside the media."},
    {MCIERR_FLAGS_NOT_COMPATIBLE, "The specified parameters cannot be used together."},
    {MCIERR_DEVICE_TYPE_REQUIRED, "The specified device cannot be found. Check that it is installed and that its name is spelled correctly."},
    {MCIERR_DUPLICATE_ALIAS, "The specified alias is already used by this application. Use a unique alias."},
    {MCIERR_BAD_CONSTANT, "The value given for a parameter is unknown."},
    {MCIERR_BAD_TIME_FORMAT, "The specified time format is not valid for this device."},
    {MCIERR_INVALID_FILE, "The file is damaged or not in the format the device plays."},
    {MCIERR_NULL_PARAMETER_BLOCK, "A null parameter block was given to MCI."},
    {MCIERR_NONAPPLICABLE_FUNCTION, "The command cannot be carried out now: the device has no media open."},
    {MCIERR_FILENAME_REQUIRED, "The file name is not valid."},
    {MCIERR_DEVICE_NOT_INSTALLED, "The specified device is not installed on the system."},
    {MCIERR_DEVICE_LENGTH, "The device or driver name is too long. Give a name of fewer than 79 characters."},
    {MCIERR_WAVE_OUTPUTSINUSE, "All wave output devices are in use. Try again later."},
    {MCIERR_WAVE_OUTPUTSUNSUITABLE, "No wave output device can play this format."},
    {MCIERR_NO_WINDOW, "There is no display window."},
    {MCIERR_FILE_READ, "The file could not be read. Make sure it is present and the disk works."},
};

}  // namespace

BOOL mciGetErrorString(DWORD error, LPSTR buffer, UINT length) {
    // The code is in the low word; a driver's own codes would sit in the high word.
    for (const ErrorText& entry : ERROR_TEXTS) {
        if (entry.code == LOWORD(error) && HIWORD(error) == 0) {
            platform::base::CopyBounded(buffer, length, entry.text);
            return TRUE;
        }
    }
    platform::base::CopyBounded(buffer, length, "");
    return FALSE;
}
