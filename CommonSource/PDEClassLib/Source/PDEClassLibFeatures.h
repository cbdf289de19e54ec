// The Features plug-in's copy of the class library, under the suffixed
// names the plug-in and its tests use. One translation unit uses one copy.
#pragma once

#if defined(QRK_PDE_COPY) && QRK_PDE_COPY != 1
#error "this translation unit already uses the Account copy of the class library"
#endif
#ifndef QRK_PDE_COPY
// The copy is set only when none was chosen yet; the check above stops a translation unit that
// already chose Account (2). The define must come before the includes below, because they pull in
// PDEClassLibCopy.h, which turns 1 into the namespace features. Every class here then resolves to
// pde::features, and the aliases below give those classes the Features suffix. Including this
// header again is harmless because 1 passes the check. Unlike the Account copy, this one brings in
// the stepper and the PPD check box, pop-up and static-text controls but not InstallableControlMN,
// so kInstallableConstrained is not aliased here.
#define QRK_PDE_COPY 1
#endif

#include "BaseButtonMN.h"
#include "BaseControlMN.h"
#include "BasePrintPanelMN.h"
#include "CQuickXPPD.h"
#include "CheckBoxMN.h"
#include "ControlTables.h"
#include "GroupBoxControlMN.h"
#include "HostedPanelMN.h"
#include "LittleArrayVarnelMN.h"
#include "LocalizedText.h"
#include "PDEChoiceMN.h"
#include "PPDCheckBoxExtMN.h"
#include "PPDCheckBoxMN.h"
#include "PPDCtrlLayout.h"
#include "PPDPopupControlExtMN.h"
#include "PPDPopupControlMN.h"
#include "PPDStaticTextCtrlExtMN.h"
#include "PanelContext.h"
#include "PopupControlMN.h"
#include "PopupWinInPanelMN.h"
#include "RadioButtonMN.h"
#include "RadioGroupMN.h"
#include "RememberedPassword.h"
#include "StaticTextEditControlMN.h"
#include "TextEditCtrlMN.h"
#include "TextEditFormatterMN.h"
#include "XPPD.h"
#include "XppdMultimap.h"

using BaseControlMNFeatures = pde::features::BaseControlMN;
using BasePrintPanelMNFeatures = pde::features::BasePrintPanelMN;
using BaseButtonMNFeatures = pde::features::BaseButtonMN;
using CheckBoxMNFeatures = pde::features::CheckBoxMN;
using GroupBoxControlMNFeatures = pde::features::GroupBoxControlMN;
using HostedPanelMNFeatures = pde::features::HostedPanelMN;
using PanelOpenRulesFeatures = pde::features::PanelOpenRules;
using LittleArrayVarnelMNFeatures = pde::features::LittleArrayVarnelMN;
using PDEChoiceMNFeatures = pde::features::PDEChoiceMN;
using PanelContextFeatures = pde::features::PanelContext;
using PPDCheckBoxExtMNFeatures = pde::features::PPDCheckBoxExtMN;
using PPDCheckBoxMNFeatures = pde::features::PPDCheckBoxMN;
using PPDPopupControlExtMNFeatures = pde::features::PPDPopupControlExtMN;
using PPDPopupControlMNFeatures = pde::features::PPDPopupControlMN;
using PPDStaticTextCtrlExtMNFeatures = pde::features::PPDStaticTextCtrlExtMN;
using PopupControlMNFeatures = pde::features::PopupControlMN;
using PopupWinInPanelMNFeatures = pde::features::PopupWinInPanelMN;
using RadioButtonMNFeatures = pde::features::RadioButtonMN;
using RadioGroupMNFeatures = pde::features::RadioGroupMN;
using StaticTextEditControlMNFeatures = pde::features::StaticTextEditControlMN;
using TextEditCtrlMNFeatures = pde::features::TextEditCtrlMN;
using TextEditFormatterMNFeatures = pde::features::TextEditFormatterMN;
using CQuickXPPDFeatures = pde::features::CQuickXPPD;
using XppdMultimapFeatures = pde::features::XppdMultimap;

// Free functions and plain types keep their names.
using pde::features::GetUIListFromPPD;
using pde::features::GetXPPD;
using pde::features::InitializeValueFromPPD;
using pde::features::IsPPDChoiceConflicted;
using pde::features::kConflictFalse;
using pde::features::kConflictTrue;
using pde::features::kNoTranslation;
using pde::features::kPasswordNotRememberedMessageKey;
using pde::features::kPrintFeaturePDEBaseName;
using pde::features::kQWCDFFileKey;
using pde::features::kStringTooLong;
using pde::features::LocalizedText;
using pde::features::LookupRememberedPassword;
using pde::features::PPDChoiceEntry;
using pde::features::PPDChoiceList;
using pde::features::PreferenceBuffer;
using pde::features::qwHash;
using pde::features::RefreshMarks;
using pde::features::RememberPassword;
using pde::features::RunLocalizedAlert;
using pde::features::StoreRememberedPassword;
using pde::features::TellPasswordNotRemembered;
using pde::features::TicketBuffer;
using pde::features::ViewArray;
using pde::features::x_constraints;
using pde::features::x_PDEConstr;
using pde::features::xConst2Hash_O1C1O2;
using pde::features::xConst2Hash_O1C1O2C2;
using pde::features::xConst2Hash_O1O2;
using pde::features::xConst2Hash_O1O2C2;
