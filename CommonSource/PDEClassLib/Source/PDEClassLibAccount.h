// The Account plug-in's copy of the class library, under the suffixed
// names the plug-in and its tests use. One translation unit uses one copy.
#pragma once

#if defined(QRK_PDE_COPY) && QRK_PDE_COPY != 2
#error "this translation unit already uses the Features copy of the class library"
#endif
#ifndef QRK_PDE_COPY
// The copy is set only when none was chosen yet; the check above stops a translation unit that
// already chose Features (1). The define must come before the includes below, because they pull in
// PDEClassLibCopy.h, which turns 2 into the namespace account. Every class here then resolves to
// pde::account, and the aliases below give those classes the Account suffix. Including this header
// again is harmless because 2 passes the check. This copy includes InstallableControlMN but none
// of the stepper or PPD check box and pop-up headers, so only those aliases exist.
#define QRK_PDE_COPY 2
#endif

#include "BaseButtonMN.h"
#include "BaseControlMN.h"
#include "BasePrintPanelMN.h"
#include "CQuickXPPD.h"
#include "CheckBoxMN.h"
#include "ControlTables.h"
#include "GroupBoxControlMN.h"
#include "HostedPanelMN.h"
#include "InstallableControlMN.h"
#include "LocalizedText.h"
#include "PDEChoiceMN.h"
#include "PPDCtrlLayout.h"
#include "PanelContext.h"
#include "PopupControlMN.h"
#include "PopupWinInPanelMN.h"
#include "RadioButtonMN.h"
#include "RadioGroupMN.h"
#include "RememberedPassword.h"
#include "StaticTextEditControlMN.h"
#include "TextEditCtrlMN.h"
#include "TextEditFormatterMN.h"
#include "VersionStringSTextMN.h"
#include "XPPD.h"
#include "XppdMultimap.h"

using BaseControlMNAccount = pde::account::BaseControlMN;
using BasePrintPanelMNAccount = pde::account::BasePrintPanelMN;
using BaseButtonMNAccount = pde::account::BaseButtonMN;
using CheckBoxMNAccount = pde::account::CheckBoxMN;
using GroupBoxControlMNAccount = pde::account::GroupBoxControlMN;
using HostedPanelMNAccount = pde::account::HostedPanelMN;
using PanelOpenRulesAccount = pde::account::PanelOpenRules;
using InstallableControlMNAccount = pde::account::InstallableControlMN;
using PDEChoiceMNAccount = pde::account::PDEChoiceMN;
using PanelContextAccount = pde::account::PanelContext;
using PopupControlMNAccount = pde::account::PopupControlMN;
using PopupWinInPanelMNAccount = pde::account::PopupWinInPanelMN;
using RadioButtonMNAccount = pde::account::RadioButtonMN;
using RadioGroupMNAccount = pde::account::RadioGroupMN;
using StaticTextEditControlMNAccount = pde::account::StaticTextEditControlMN;
using TextEditCtrlMNAccount = pde::account::TextEditCtrlMN;
using TextEditFormatterMNAccount = pde::account::TextEditFormatterMN;
using VersionStringSTextMNAccount = pde::account::VersionStringSTextMN;
using CQuickXPPDAccount = pde::account::CQuickXPPD;
using XppdMultimapAccount = pde::account::XppdMultimap;

// Free functions and plain types keep their names.
using pde::account::GetUIListFromPPD;
using pde::account::GetXPPD;
using pde::account::InitializeValueFromPPD;
using pde::account::IsPPDChoiceConflicted;
using pde::account::kConflictFalse;
using pde::account::kConflictTrue;
using pde::account::kInstallableConstrained;
using pde::account::kNoTranslation;
using pde::account::kPasswordNotRememberedMessageKey;
using pde::account::kPrintFeaturePDEBaseName;
using pde::account::kQWCDFFileKey;
using pde::account::kStringTooLong;
using pde::account::LocalizedText;
using pde::account::LookupRememberedPassword;
using pde::account::PPDChoiceEntry;
using pde::account::PPDChoiceList;
using pde::account::PreferenceBuffer;
using pde::account::qwHash;
using pde::account::RefreshMarks;
using pde::account::RememberPassword;
using pde::account::RunLocalizedAlert;
using pde::account::StoreRememberedPassword;
using pde::account::TellPasswordNotRemembered;
using pde::account::TicketBuffer;
using pde::account::ViewArray;
using pde::account::x_constraints;
using pde::account::x_PDEConstr;
using pde::account::xConst2Hash_O1C1O2;
using pde::account::xConst2Hash_O1C1O2C2;
using pde::account::xConst2Hash_O1O2;
using pde::account::xConst2Hash_O1O2C2;
