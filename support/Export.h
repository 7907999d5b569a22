// Marks what the support library exports to the other libraries.
#pragma once

#ifdef ZOLMARETDtmBaseDisplayCtrl_EXPORTS
#define SUPPORT_API __declspec(dllexport)
#else
#define SUPPORT_API __declspec(dllimport)
#endif
