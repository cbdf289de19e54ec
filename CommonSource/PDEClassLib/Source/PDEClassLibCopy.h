// The class library is compiled once per plug-in, each copy in its own
// namespace so that both plug-ins can live in one host process. The build
// (or the plug-in's alias header) chooses the copy with QRK_PDE_COPY:
// 1 for the Features plug-in, 2 for the Account plug-in.
#pragma once

#define QRK_PDE_COPY_FEATURES 1
#define QRK_PDE_COPY_ACCOUNT 2

#if !defined(QRK_PDE_COPY)
#error "QRK_PDE_COPY is not set: include PDEClassLibFeatures.h or PDEClassLibAccount.h"
#elif QRK_PDE_COPY == QRK_PDE_COPY_FEATURES
#define QRK_PDE_NAMESPACE features
#elif QRK_PDE_COPY == QRK_PDE_COPY_ACCOUNT
#define QRK_PDE_NAMESPACE account
#else
#error "QRK_PDE_COPY must be 1 (Features) or 2 (Account)"
#endif
