// The calling convention of every call between the host and the plugin.
#pragma once

#ifdef _WIN32
#define XINGHE_STDCALL __stdcall
#else
#define XINGHE_STDCALL
#endif
