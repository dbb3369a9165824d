// library_strings.cpp: string loads from the library module.
#include "korivan/host/library_strings.h"

#include "korivan/host/library_state.h"
#include "platform/api/kernel_resources.h"

int LoadLibraryString(UINT id, LPSTR buffer, int size) {
    return LoadString(Library().moduleHandle, id, buffer, size);
}
