#!/usr/bin/env python3
"""Writes the example printers' PPDs (examples/ppd/*.ppd).

The example printers are a fictitious line of office printers of our own,
the "Dovra Office" models, one per product mode of the Features plug-in
("Default00" to "Default03", and "Disabled"). Each PPD carries every option
and attribute the two print-dialog plug-ins read for its mode:

- the product attributes: "QRQFeaturesSettings" (the Features panel's mode),
  "QRQAccountingSettings" and "QRQPrintTypeSettings" (the Account plug-in's
  panels and their interface-file and help variants), "QRQMailBoxSettings"
  (the highest mailbox number), "QRQLayoutSettings" (layout variant and
  margin help page), "QRLocalizableFileIndex" (a localization table
  variant) and "QRQCDFSetting" (a constraint cache file);
- the options of the mode's keyword list, in groups as a real PPD has them
  ("General" and "Extra" go to the Features panel's general pages);
- the disk options that decide the print types ("QRHardDisk", "QRRAMDisk")
  and the minimum passcode length ("QRMinDigitPasscode");
- UIConstraints between them, both directions, as CUPS PPDs write them;
- a *cupsFilter2 line that sends CUPS PostScript through jobfilter.

The files are committed; run this script after changing it and commit its
output with it:   examples/ppd/make-ppds.py
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Where an installed driver keeps the constraint cache files (CMake installs
# examples/ppd/*.cdf there); tests point a copy of the PPD at the build tree's.
CDF_INSTALL_DIR = "/usr/share/qrk-driver/constraints"

# The Features panel's keyword lists per product mode, in their order.
LIST00 = [
    "QRSignature", "QRSigDrawOutline", "QRSigSize", "QRSigVol", "QRSharpness", "QRMonochromePriority",
    "MediaType", "OutputBin", "QRGrayBalance", "QRHalftone", "Smoothing", "QRTonerSaver", "QRSaveBlankSheet",
    "QRSlipSheet", "QRSlipSheetMediaType", "QRSlipSheetPrint", "QRStaple", "QRPunch", "QRNumPunchHoles",
    "QRIntCoverSheet", "QRIntCoverSheetPrint", "QRIntBackCoverSheet", "QRIntSheetMediaType", "QRFold",
    "QRIntTabbedPaper", "Jog", "QRCustomPageSizeCorrection", "QRMSILeadingEdge", "QRSubPaperSelection",
    "QRTwoRepeatPrint", "QRMixSizePrint", "QRTabMarginShift", "QRTabMarginShiftEx", "QRTrimming", "QRMTF",
    "QRFType", "QRIntSheet", "QRMediaColor", "QRInvalidateColorProfile", "QRUncollateSeparator",
    "QRForcedMediaType", "QRTabNumberInSequence", "QRJog", "QRSquareFold", "QRIgnoreTimeout",
]
LIST01 = ["QROutputMode"] + [k for k in LIST00 if k not in ("QRSharpness", "QRMonochromePriority")]
LIST02 = [k for k in LIST00 if k not in ("QRSignature", "QRSigDrawOutline", "QRSigSize", "QRSigVol", "QRSharpness",
                                         "QRMonochromePriority")]
LIST03 = ["QROutputMode"] + LIST02
MODE_LISTS = {"Default00": LIST00, "Default01": LIST01, "Default02": LIST02, "Default03": LIST03}

# Every option: keyword -> (text, type, default, [(choice, text, code)]).
# PickOne choices' code is PostScript; the printer reads most features from
# the job header the filter writes, so most codes are setpagedevice keys of
# the fictitious printer.
def pd(key, value):
    return "<</%s %s>>setpagedevice" % (key, value)


def boolean(text, default, key):
    return (text, "Boolean", default, [("False", "Off", ""), ("True", "On", pd(key, "true"))])


SIG_SIZES = [
    ("None", "Same as Document", ""),
    ("SigTray3", "Paper in Tray 3", ""),
    ("SigTray4", "Paper in Tray 4", ""),
    ("SigTray6", "Paper in Tray 6", ""),
    ("A3", "A3", "<</QRSigPaper [842 1191]>>setpagedevice"),
    ("A4", "A4", "<</QRSigPaper [595 842]>>setpagedevice"),
    ("B4", "B4", "<</QRSigPaper [729 1032]>>setpagedevice"),
    ("LT", "US Letter", "<</QRSigPaper [612 792]>>setpagedevice"),
    ("DL", "Tabloid (11 x 17 in)", "<</QRSigPaper [792 1224]>>setpagedevice"),
]

OPTIONS = {
    # General
    "MediaType": ("Paper Type", "PickOne", "Plain", [
        ("Plain", "Plain", pd("MediaType", "(Plain)")),
        ("Recycled", "Recycled", pd("MediaType", "(Recycled)")),
        ("Thick", "Thick", pd("MediaType", "(Thick)")),
        ("Labels", "Labels", pd("MediaType", "(Labels)")),
        ("Transparency", "Transparency", pd("MediaType", "(Transparency)")),
        ("Envelope", "Envelope", pd("MediaType", "(Envelope)")),
    ]),
    "OutputBin": ("Output Tray", "PickOne", "Finisher", [
        ("Finisher", "Finisher Tray", pd("OutputType", "(Finisher)")),
        ("Upper", "Upper Tray", pd("OutputType", "(Upper)")),
        ("FaceUp", "Face-Up Tray", pd("OutputType", "(FaceUp)")),
    ]),
    "QROutputMode": ("Output Mode", "PickOne", "Standard", [
        ("Standard", "Standard", pd("QROutputMode", "0")),
        ("HighSpeed", "High Speed", pd("QROutputMode", "1")),
        ("HighQuality", "High Quality", pd("QROutputMode", "2")),
    ]),
    "QRMediaColor": ("Paper Color", "PickOne", "White", [
        ("White", "White", pd("MediaColor", "(White)")),
        ("Yellow", "Yellow", pd("MediaColor", "(Yellow)")),
        ("Blue", "Blue", pd("MediaColor", "(Blue)")),
        ("Green", "Green", pd("MediaColor", "(Green)")),
        ("Pink", "Pink", pd("MediaColor", "(Pink)")),
    ]),
    "QRForcedMediaType": ("Force Paper Type", "PickOne", "Off", [
        ("Off", "Off", ""),
        ("Plain", "Plain", pd("QRForcedMediaType", "(Plain)")),
        ("Thick", "Thick", pd("QRForcedMediaType", "(Thick)")),
    ]),
    "QRSubPaperSelection": ("When Paper Runs Out", "PickOne", "Stop", [
        ("Stop", "Stop and Ask", ""),
        ("NearestSize", "Use Nearest Size", pd("QRSubPaper", "1")),
        ("LargerSize", "Use Larger Size", pd("QRSubPaper", "2")),
    ]),
    "QRMixSizePrint": boolean("Mixed Paper Sizes", "False", "QRMixSize"),
    "QRMSILeadingEdge": ("Bypass Tray Feed Edge", "PickOne", "ShortEdge", [
        ("ShortEdge", "Short Edge", pd("QRMSIEdge", "0")),
        ("LongEdge", "Long Edge", pd("QRMSIEdge", "1")),
    ]),
    "QRCustomPageSizeCorrection": boolean("Correct Custom Page Size", "False", "QRCustomCorrection"),
    # Extra
    "QRIgnoreTimeout": boolean("Ignore Job Timeout", "False", "QRIgnoreTimeout"),
    "QRInvalidateColorProfile": boolean("Ignore Color Profile", "False", "QRNoColorProfile"),
    "QRSaveBlankSheet": boolean("Skip Blank Pages", "False", "QRSkipBlank"),
    # Image quality
    "QRSharpness": ("Sharpness", "PickOne", "Standard", [
        ("Soft", "Soft", pd("QRSharpness", "0")),
        ("Standard", "Standard", pd("QRSharpness", "1")),
        ("Sharp", "Sharp", pd("QRSharpness", "2")),
    ]),
    "QRMonochromePriority": boolean("Monochrome Priority", "False", "QRMonoPriority"),
    "QRGrayBalance": ("Gray Balance", "PickOne", "Standard", [
        ("Standard", "Standard", ""),
        ("Light", "Lighter", pd("QRGrayBalance", "-1")),
        ("Dark", "Darker", pd("QRGrayBalance", "1")),
    ]),
    "QRHalftone": ("Halftone", "PickOne", "Auto", [
        ("Auto", "Automatic", ""),
        ("Photo", "Photo", pd("QRHalftone", "(Photo)")),
        ("Text", "Text and Line Art", pd("QRHalftone", "(Text)")),
    ]),
    "Smoothing": boolean("Smoothing", "True", "Smoothing"),
    "QRTonerSaver": boolean("Toner Saver", "False", "QRTonerSaver"),
    "QRMTF": ("Fine Line Enhancement", "PickOne", "Off", [
        ("Off", "Off", ""),
        ("Standard", "Standard", pd("QRMTF", "1")),
        ("Strong", "Strong", pd("QRMTF", "2")),
    ]),
    # Finishing
    "QRStaple": ("Staple", "PickOne", "None", [
        ("None", "Off", ""),
        ("TopLeft", "Top Left", pd("Staple", "3")),
        ("TopRight", "Top Right", pd("Staple", "4")),
        ("Dual", "Two Staples, Left", pd("Staple", "5")),
        ("DualTop", "Two Staples, Top", pd("Staple", "6")),
    ]),
    "QRPunch": boolean("Punch", "False", "Punch"),
    "QRNumPunchHoles": ("Number of Holes", "PickOne", "2", [
        ("2", "2 Holes", pd("PunchHoles", "2")),
        ("3", "3 Holes", pd("PunchHoles", "3")),
        ("4", "4 Holes", pd("PunchHoles", "4")),
    ]),
    "QRFold": ("Fold", "PickOne", "None", [
        ("None", "Off", ""),
        ("Half", "Half Fold", pd("Fold", "1")),
        ("Tri", "Tri-Fold", pd("Fold", "2")),
        ("Z", "Z-Fold", pd("Fold", "3")),
    ]),
    "QRFType": ("Tri-Fold Direction", "PickOne", "Inside", [
        ("Inside", "Print Inside", pd("FoldPrint", "0")),
        ("Outside", "Print Outside", pd("FoldPrint", "1")),
    ]),
    "QRSquareFold": boolean("Square Fold", "False", "SquareFold"),
    "Jog": ("Shift Output", "PickOne", "None", [
        ("None", "Off", ""),
        ("EndOfSet", "After Each Set", pd("Jog", "3")),
        ("EndOfJob", "After Each Job", pd("Jog", "2")),
    ]),
    "QRUncollateSeparator": boolean("Separate Uncollated Sets", "False", "QRUncollateSep"),
    "QRTwoRepeatPrint": boolean("Print Twice per Sheet", "False", "QRTwoRepeat"),
    # Slip sheets
    "QRSlipSheet": ("Slip Sheets", "PickOne", "None", [
        ("None", "Off", ""),
        ("Tray1", "From Tray 1", pd("QRSlipSheet", "1")),
        ("Tray2", "From Tray 2", pd("QRSlipSheet", "2")),
        ("MSI", "From Bypass Tray", pd("QRSlipSheet", "5")),
    ]),
    "QRSlipSheetMediaType": ("Slip Sheet Paper Type", "PickOne", "Plain", [
        ("Plain", "Plain", ""),
        ("Color", "Colored", pd("QRSlipSheetType", "(Color)")),
    ]),
    "QRSlipSheetPrint": boolean("Print on Slip Sheets", "False", "QRSlipSheetPrint"),
    # Covers and separators
    "QRIntCoverSheet": ("Front Cover", "PickOne", "None", [
        ("None", "No Cover", ""),
        ("Tray1", "From Tray 1", pd("QRCover", "1")),
        ("Tray2", "From Tray 2", pd("QRCover", "2")),
        ("MSI", "From Bypass Tray", pd("QRCover", "5")),
        ("Inserter", "From Inserter", pd("QRCover", "6")),
    ]),
    "QRIntCoverSheetPrint": ("Print on Front Cover", "PickOne", "Blank", [
        ("Blank", "Leave Blank", ""),
        ("Front", "Outside", pd("QRCoverPrint", "1")),
        ("Both", "Both Sides", pd("QRCoverPrint", "2")),
    ]),
    "QRIntBackCoverSheet": ("Back Cover", "PickOne", "None", [
        ("None", "No Cover", ""),
        ("Tray1", "From Tray 1", pd("QRBackCover", "1")),
        ("Tray2", "From Tray 2", pd("QRBackCover", "2")),
        ("MSI", "From Bypass Tray", pd("QRBackCover", "5")),
        ("Inserter", "From Inserter", pd("QRBackCover", "6")),
    ]),
    "QRIntSheet": ("Separator Pages", "PickOne", "None", [
        ("None", "Off", ""),
        ("Tray1", "From Tray 1", pd("QRSeparator", "1")),
        ("Tray2", "From Tray 2", pd("QRSeparator", "2")),
        ("MSI", "From Bypass Tray", pd("QRSeparator", "5")),
    ]),
    "QRIntSheetMediaType": ("Cover and Separator Paper", "PickOne", "Plain", [
        ("Plain", "Plain", ""),
        ("Thick", "Thick", pd("QRSheetType", "(Thick)")),
        ("Color", "Colored", pd("QRSheetType", "(Color)")),
    ]),
    "QRIntTabbedPaper": ("Tab Paper Source", "PickOne", "None", [
        ("None", "Off", ""),
        ("Tray2", "Tray 2", pd("QRTabSource", "2")),
        ("MSI", "Bypass Tray", pd("QRTabSource", "5")),
    ]),
    # Booklet (the layout group)
    "QRSignature": ("Booklet", "PickOne", "None", [
        ("None", "Off", ""),
        ("LeftBind", "Left Binding", pd("QRSignature", "1")),
        ("RightBind", "Right Binding", pd("QRSignature", "2")),
        ("TopBind", "Top Binding", pd("QRSignature", "3")),
    ]),
    "QRSigDrawOutline": boolean("Draw Page Borders", "False", "QRSigOutline"),
    "QRSigSize": ("Booklet Paper", "PickOne", "None", SIG_SIZES),
    "QRSigVol": ("Sheets per Booklet", "PickOne", "All", [
        ("All", "All in One", ""),
        ("5", "5 Sheets", pd("QRSigVol", "5")),
        ("10", "10 Sheets", pd("QRSigVol", "10")),
        ("15", "15 Sheets", pd("QRSigVol", "15")),
    ]),
    # Advanced finishing
    "QRTabMarginShift": ("Tab Width", "PickOne", "12mm", [
        ("12mm", "12 mm", pd("QRTabWidth", "34")),
        ("15mm", "15 mm", pd("QRTabWidth", "43")),
    ]),
    "QRTabMarginShiftEx": boolean("Tab Margin Shift", "False", "QRTabShift"),
    "QRTabNumberInSequence": boolean("Number Tabs in Sequence", "False", "QRTabNumbering"),
    "QRJog": ("Offset Stacking", "PickOne", "None", [
        ("None", "Off", ""),
        ("Job", "Offset Each Job", pd("QRJog", "1")),
        ("Set", "Offset Each Set", pd("QRJog", "2")),
        ("Pages", "Offset by Pages", pd("QRJog", "3")),
        ("Copies", "Offset by Copies", pd("QRJog", "4")),
    ]),
    "QRTrimming": boolean("Trimming", "False", "QRTrim"),
    # Installable options
    "QRHardDisk": ("Hard Disk", "Boolean", "True", [("False", "Not Installed", ""), ("True", "Installed", "")]),
    "QRRAMDisk": ("RAM Disk", "Boolean", "False", [("False", "Off", ""), ("True", "On", "")]),
    "QRMinDigitPasscode": ("Minimum Passcode Length", "PickOne", "4Digits", [
        ("4Digits", "4 Digits", ""),
        ("6Digits", "6 Digits", ""),
        ("8Digits", "8 Digits", ""),
    ]),
    "QRRegionalPaperSetting": ("Regional Paper Sizes", "PickOne", "Inch", [
        ("Inch", "Inch (US Letter, Tabloid)", ""),
        ("Metric", "Metric (A4, A3)", ""),
    ]),
}

# Options for the print dialogs of other applications, which show the PPD's
# options and never load the plug-ins: one option per setting of the
# plug-ins' windows, each a custom option with a single parameter (dialogs
# give a custom option of two or more parameters no entry), or a plain
# choice. They are job-control options (JCLOpenUI, order section JCLSetup):
# no code of theirs is put into the PostScript, where a passcode would reach
# the printer in clear; jobfilter reads them from the job's options and
# writes the job header the plug-ins' settings give.
# Each entry: (keyword, text, kind, choices or (parameter, text, type, min, max)).
def custom(keyword, text, name, ptext, ptype, low, high):
    return (keyword, text, "Custom", (name, ptext, ptype, low, high))


def choices(keyword, text, default, items):
    return (keyword, text, "PickOne", (default, items))


PRINT_TYPES = [("Normal", "Normal Print"), ("Secure", "Secure Print"), ("Sample", "Sample Print"),
               ("Delayed", "Delayed Print"), ("Mailbox", "Mailbox")]


def job_options(p, present):
    """The dialog options of one printer, by group: [(group, text, [entries])]."""
    groups = []
    if p["storage"]:
        types = [t for t in PRINT_TYPES if t[0] != "Mailbox" or p["mailbox"]]
        minimum = max(1, p["passcode_min"])
        entries = [
            choices("QRPrintType", "Print Type", "Normal", types),
            custom("QRJobUserName", "Stored Job User Name", "Name", "User Name", "string", 1, 24),
            custom("QRJobPasscode", "Secure Print Passcode", "Passcode", "Passcode", "passcode", minimum, 12),
            custom("QRJobDocumentName", "Stored Job Name", "Name", "Document Name", "string", 1, 24),
            custom("QRJobDelayTime", "Delayed Print Time (24-hour clock)", "Time", "Time of Day", "string", 4, 5),
        ]
        if p["mailbox"]:
            entries += [
                custom("QRMailboxNumber", "Mailbox Number", "Number", "Mailbox", "int", 1, int(p["mailbox"])),
                custom("QRMailboxPasscode", "Mailbox Passcode", "Passcode", "Passcode", "passcode", 1, 20),
            ]
        groups.append(("StoredJob", "Stored Jobs", entries))
    groups.append(("Accounting", "Accounting", [
        custom("QRAccountUserID", "Accounting User ID", "UserID", "User ID", "string", 1, 32),
        custom("QRAccountPassword", "Accounting Password", "Password", "Password", "password", 4, 12),
        custom("QRAccountID", "Account ID", "AccountID", "Account ID", "string", 1, 32),
    ]))
    values = [
        custom("QRTabShiftAmount", "Tab Margin Shift Amount (mm)", "Amount", "Shift (mm)", "real", 0, 15),
        custom("QRTabNumberStart", "Tab Numbering Starts At", "Start", "First Number", "int", 1, 254),
        custom("QROffsetCount", "Offset Every (Pages or Copies)", "Count", "Count", "int", 2, 65000),
        custom("QRTrimWidth", "Finished Width After Trimming (mm)", "Width", "Width (mm)", "real", 0.1, 999.9),
    ]
    if "QRIntSheet" in present:
        values.append(custom("QRSeparatorPages", "Separator Before Pages", "Pages", "Pages (3,5,10)", "string",
                             1, 99))
    if "QRSignature" in present:
        values += [
            custom("QRBookletShift", "Booklet Image Shift (mm)", "Shift", "Shift (mm)", "int", 0, 25),
            choices("QRBookletAutoFit", "Booklet Auto Fit", "True", [("True", "On"), ("False", "Off")]),
        ]
    groups.append(("FinishingValues", "Finishing Settings", values))
    groups.append(("Watermark", "Watermark", [
        choices("QRWatermark", "Watermark", "None", [("None", "None"), ("Draft", "DRAFT"),
                                                      ("Confidential", "CONFIDENTIAL"), ("Copy", "COPY"),
                                                      ("DoNotCopy", "DO NOT COPY")]),
        custom("QRWatermarkText", "Watermark Text", "Text", "Text", "string", 1, 40),
    ]))
    return groups


def number(value):
    return ("%g" % value) if isinstance(value, float) else str(value)


def job_option_block(entry, order):
    keyword, text, kind, shape = entry
    lines = ["*JCLOpenUI *%s/%s: PickOne" % (keyword, text), "*OrderDependency: %d JCLSetup *%s" % (order, keyword)]
    if kind == "PickOne":
        default, items = shape
        lines.append("*Default%s: %s" % (keyword, default))
        lines += ['*%s %s/%s: ""' % (keyword, name, ctext) for name, ctext in items]
        lines.append("*JCLCloseUI: *%s" % keyword)
        return "\n".join(lines)
    name, ptext, ptype, low, high = shape
    lines += ["*Default%s: None" % keyword, '*%s None/None: ""' % keyword, "*JCLCloseUI: *%s" % keyword,
              '*Custom%s True/Custom: ""' % keyword,
              "*ParamCustom%s %s/%s: 1 %s %s %s" % (keyword, name, ptext, ptype, number(low), number(high))]
    return "\n".join(lines)


# IPP "finishings" values and the PPD choices they select (cupsd marks them
# for a job sent with finishings=N).
IPP_FINISHINGS = [
    (4, "staple", "QRStaple", "TopLeft"),
    (5, "punch", "QRPunch", "True"),
    (10, "fold", "QRFold", "Half"),
    (11, "trim", "QRTrimming", "True"),
    (13, "booklet-maker", "QRSignature", "LeftBind"),
    (14, "jog-offset", "QRJog", "Set"),
    (20, "staple-top-left", "QRStaple", "TopLeft"),
    (22, "staple-top-right", "QRStaple", "TopRight"),
    (28, "staple-dual-left", "QRStaple", "Dual"),
    (29, "staple-dual-top", "QRStaple", "DualTop"),
    (93, "fold-half", "QRFold", "Half"),
    (96, "fold-letter", "QRFold", "Tri"),
    (100, "fold-z", "QRFold", "Z"),
]

# Groups in PPD order: (name, text, keywords).
GROUPS = [
    ("General", "General", ["MediaType", "OutputBin", "QROutputMode", "QRMediaColor", "QRForcedMediaType",
                            "QRSubPaperSelection", "QRMixSizePrint", "QRMSILeadingEdge",
                            "QRCustomPageSizeCorrection"]),
    ("ImageQuality", "Image Quality", ["QRSharpness", "QRMonochromePriority", "QRGrayBalance", "QRHalftone",
                                       "Smoothing", "QRTonerSaver", "QRMTF"]),
    ("Finishing", "Finishing", ["QRStaple", "QRPunch", "QRNumPunchHoles", "QRFold", "QRFType", "QRSquareFold",
                                "Jog", "QRUncollateSeparator", "QRTwoRepeatPrint"]),
    ("SlipSheets", "Slip Sheets", ["QRSlipSheet", "QRSlipSheetMediaType", "QRSlipSheetPrint"]),
    ("PaperInserts", "Paper Inserts", ["QRIntCoverSheet", "QRIntCoverSheetPrint", "QRIntBackCoverSheet",
                                                   "QRIntSheet", "QRIntSheetMediaType", "QRIntTabbedPaper"]),
    ("Booklet", "Booklet", ["QRSignature", "QRSigDrawOutline", "QRSigSize", "QRSigVol"]),
    ("AdvancedFinishing", "Advanced Finishing", ["QRTabMarginShift", "QRTabMarginShiftEx", "QRTabNumberInSequence",
                                                 "QRJog", "QRTrimming"]),
    ("Extra", "Extra", ["QRSaveBlankSheet", "QRInvalidateColorProfile", "QRIgnoreTimeout"]),
]

# Constraints, each written in both directions: (option1, choice1, option2, choice2); "" is any choice
# other than the option's first, None, Off or False.
CONSTRAINTS = [
    ("MediaType", "Transparency", "QRStaple", ""),  # transparencies are not stapled,
    ("MediaType", "Transparency", "QRPunch", "True"),  # punched,
    ("MediaType", "Transparency", "QRFold", ""),  # or folded
    ("MediaType", "Envelope", "QRSignature", ""),  # an envelope is no booklet
    ("MediaType", "Labels", "QRIntSheet", ""),
    ("OutputBin", "Upper", "QRStaple", ""),  # only the finisher staples, punches and folds
    ("OutputBin", "Upper", "QRPunch", "True"),
    ("OutputBin", "FaceUp", "QRStaple", ""),
    ("OutputBin", "FaceUp", "QRPunch", "True"),
    ("OutputBin", "FaceUp", "QRJog", ""),
    ("PageSize", "A5", "QRFold", ""),  # the folder takes nothing smaller than A4 or Letter
    ("QRFold", "", "QRStaple", "TopLeft"),
    ("QRFold", "", "QRStaple", "TopRight"),
    ("QRSignature", "", "QRStaple", "TopLeft"),  # a booklet is saddle-stitched, not corner-stapled
    ("QRSignature", "", "QRStaple", "TopRight"),
    ("QRSignature", "", "QRPunch", "True"),
    ("QRSignature", "", "QRTabMarginShiftEx", "True"),
    ("QRSignature", "None", "QRTrimming", "True"),  # the trimmer cuts booklets only
    ("QRSignature", "None", "QRSquareFold", "True"),
    ("QRSlipSheet", "", "QRSignature", ""),
    ("QRSlipSheet", "", "QRTwoRepeatPrint", "True"),
    ("QRTwoRepeatPrint", "True", "QRStaple", ""),
    ("QRJog", "", "Jog", ""),  # one kind of offset at a time
    ("QRFold", "", "QRSignature", ""),  # a booklet is folded already (no-choice form, as older PPDs write it)
    ("QRIntTabbedPaper", "", "QRSignature", ""),
]

# What each example printer is: file -> attributes and options.
PRINTERS = {
    "Default00": dict(
        model="Dovra Office 5200", pcfile="DOV5200.PPD", throughput="52", color=False,
        features="Default00", accounting="Default00-Default00", printtype="Default00-Default00", mailbox="100",
        layout="Default00-Booklet", localizable=None, cdf=False,
        disks=[("QRHardDisk", "True")], passcode=True, storage=True, passcode_min=4,
        remove=set(), note="The full-featured model: every option of product mode Default00, booklets, "
                           "covers and separators, all print types with mailboxes up to 100."),
    "Default01": dict(
        model="Dovra Office 4200", pcfile="DOV4200.PPD", throughput="42", color=True,
        features="Default01", accounting="Default01-Default01", printtype="Default01-Default01", mailbox="050",
        layout="Default01-Standard", localizable="01", cdf=False,
        disks=[("QRHardDisk", "False"), ("QRRAMDisk", "True")], passcode=True, storage=True, passcode_min=4,
        remove=set(), note="A colour model without the booklet layout page (its booklet options stay in their "
                           "own group), stored jobs on a RAM disk, and its own localization table."),
    "Default02": dict(
        model="Dovra Office 3200", pcfile="DOV3200.PPD", throughput="32", color=False,
        features="Default02", accounting="Printer00-Printer00", printtype="Default02-Default02", mailbox=None,
        layout=None, localizable=None, cdf=False,
        disks=[("QRHardDisk", "False")], passcode=False, storage=False, passcode_min=0,
        remove=set(), note="A model without storage: no hard disk and no RAM disk, so normal printing only; "
                           "printer-based accounting."),
    "Default03": dict(
        model="Dovra Office 2200", pcfile="DOV2200.PPD", throughput="22", color=True,
        features="Default03", accounting="Default00-Default00", printtype="Default03-Default03", mailbox=None,
        layout=None, localizable=None, cdf=True,
        disks=[("QRHardDisk", "True")], passcode=False, storage=True, passcode_min=0,
        remove={"QRIntSheet", "QRIntSheetMediaType", "QRFType", "QRSquareFold"},
        note="A compact colour model without separator inserter (its cover options stay in their own group) "
             "and without mailboxes; its constraints come from a constraint cache file."),
    "Disabled": dict(
        model="Dovra Office 1200", pcfile="DOV1200.PPD", throughput="12", color=False,
        features="Disabled", accounting="Default00-Default00", printtype="Default00-Default00", mailbox="010",
        layout=None, localizable=None, cdf=False,
        disks=[("QRHardDisk", "True")], passcode=True, storage=True, passcode_min=4,
        remove=set(), note="An entry model on which the Features panel is switched off; the accounting and "
                           "print-type panels are offered. Its finishing options are the dialog's own."),
}

PAGE_SIZES = [
    ("Letter", "US Letter", 612, 792),
    ("Legal", "US Legal", 612, 1008),
    ("Tabloid", "Tabloid", 792, 1224),
    ("A5", "A5", 420, 595),
    ("A4", "A4", 595, 842),
    ("A3", "A3", 842, 1191),
]


def option_block(keyword, order, default=None):
    text, kind, own_default, choices = OPTIONS[keyword]
    default = default or own_default
    lines = ["*OpenUI *%s/%s: %s" % (keyword, text, kind),
             "*OrderDependency: %d AnySetup *%s" % (order, keyword),
             "*Default%s: %s" % (keyword, default)]
    for name, ctext, code in choices:
        lines.append('*%s %s/%s: "%s"' % (keyword, name, ctext, code))
    lines.append("*CloseUI: *%s" % keyword)
    return "\n".join(lines)


def constraint_lines(present):
    lines = []
    for o1, c1, o2, c2 in CONSTRAINTS:
        if o1 not in present or o2 not in present:
            continue
        first = "*%s%s" % (o1, " " + c1 if c1 else "")
        second = "*%s%s" % (o2, " " + c2 if c2 else "")
        lines.append("*UIConstraints: %s %s" % (first, second))
        lines.append("*UIConstraints: %s %s" % (second, first))
    return lines


def make(mode, p):
    # The Disabled model has the options of the smallest list; every other
    # model the options of its mode's list.
    keywords = set(MODE_LISTS.get(mode, LIST02)) - p["remove"]
    present = set(keywords) | {k for k, _ in p["disks"]} | {"QRRegionalPaperSetting"}
    if p["passcode"]:
        present.add("QRMinDigitPasscode")
    out = []
    w = out.append
    w('*PPD-Adobe: "4.3"')
    w("*% Example printer of our own (examples/ppd/make-ppds.py writes this file):")
    w("*% " + p["model"] + ", product mode " + mode + ".")
    for chunk in wrap(p["note"], 74):
        w("*% " + chunk)
    w("*% Last Edit Date: 2024/06/01")
    w('*FormatVersion: "4.3"')
    w('*FileVersion: "1.0"')
    w("*LanguageVersion: English")
    w("*LanguageEncoding: ISOLatin1")
    w('*PCFileName: "%s"' % p["pcfile"])
    w('*Manufacturer: "Dovra"')
    w('*Product: "(%s)"' % p["model"])
    w('*ModelName: "%s PS"' % p["model"])
    w('*ShortNickName: "%s PS"' % p["model"])
    w('*NickName: "%s PS"' % p["model"])
    w('*PSVersion: "(3010.000) 0"')
    w('*LanguageLevel: "3"')
    w("*ColorDevice: %s" % ("True" if p["color"] else "False"))
    w("*DefaultColorSpace: %s" % ("CMYK" if p["color"] else "Gray"))
    w("*FileSystem: False")
    w('*Throughput: "%s"' % p["throughput"])
    w("*LandscapeOrientation: Plus90")
    w("*TTRasterizer: Type42")
    w("*cupsVersion: 2.4")
    w('*cupsFilter2: "application/vnd.cups-postscript application/vnd.demo-pjl-postscript 0 jobfilter"')
    w("")
    w("*% The driver's product attributes, read by the print-dialog plug-ins.")
    w('*QRQFeaturesSettings: "%s"' % p["features"])
    w('*QRQAccountingSettings: "%s"' % p["accounting"])
    w('*QRQPrintTypeSettings: "%s"' % p["printtype"])
    if p["mailbox"]:
        w('*QRQMailBoxSettings: "%s"' % p["mailbox"])
    if p["layout"]:
        w('*QRQLayoutSettings: "%s"' % p["layout"])
    if p["localizable"]:
        w('*QRLocalizableFileIndex: "%s"' % p["localizable"])
    if p["cdf"]:
        w('*QRQCDFSetting: "%s/%s.cdf"' % (CDF_INSTALL_DIR, mode))
    w("")
    w("*OpenGroup: InstallableOptions/Installable Options")
    for k, default in p["disks"]:
        w(option_block(k, 10, default))
    w("*CloseGroup: InstallableOptions")
    w("")
    order = 20
    for name, text, members in GROUPS:
        shown = [k for k in members if k in keywords]
        extra = []
        if name == "General":
            extra = ["PageSize", "Duplex"]
        if not shown and not extra:
            continue
        w("*OpenGroup: %s/%s" % (name, text))
        if name == "General":
            w(page_size_block())
            w(duplex_block())
            w("*OpenUI *QRRegionalPaperSetting/%s: PickOne" % OPTIONS["QRRegionalPaperSetting"][0])
            w("*OrderDependency: 15 AnySetup *QRRegionalPaperSetting")
            w("*DefaultQRRegionalPaperSetting: Inch")
            for c, t, _ in OPTIONS["QRRegionalPaperSetting"][3]:
                w('*QRRegionalPaperSetting %s/%s: ""' % (c, t))
            w("*CloseUI: *QRRegionalPaperSetting")
            if p["passcode"]:
                w(option_block("QRMinDigitPasscode", 15))
        for k in shown:
            order += 1
            w(option_block(k, order))
        w("*CloseGroup: %s" % name)
        w("")
    w("*% The plug-ins' settings for dialogs that show only the PPD's options,")
    w("*% and the IPP job attributes the printer takes.")
    if p["storage"]:
        w('*cupsJobPassword: "111111111111"')
    w("*cupsJobAccountId: True")
    w("*cupsJobAccountingUserId: True")
    for value, name, option, choice in IPP_FINISHINGS:
        if option in present:
            w('*cupsIPPFinishings %d/%s: "*%s %s"' % (value, name, option, choice))
    order = 100
    for name, text, entries in job_options(p, present):
        w("*OpenGroup: %s/%s" % (name, text))
        for entry in entries:
            order += 1
            w(job_option_block(entry, order))
        w("*CloseGroup: %s" % name)
    w("")
    lines = constraint_lines(present | {"PageSize"})
    if lines:
        w("*% Combinations the printer cannot finish.")
        out.extend(lines)
        w("")
    w("*DefaultResolution: 600dpi")
    w("*DefaultFont: Courier")
    w('*Font Courier: Standard "(002.004S)" Standard ROM')
    w('*Font Helvetica: Standard "(001.006S)" Standard ROM')
    w('*Font Times-Roman: Standard "(001.007S)" Standard ROM')
    return "\n".join(out) + "\n"


def page_size_block():
    lines = ["*OpenUI *PageSize/Page Size: PickOne", "*OrderDependency: 10 AnySetup *PageSize",
             "*DefaultPageSize: Letter"]
    for n, t, wd, ht in PAGE_SIZES:
        lines.append('*PageSize %s/%s: "<</PageSize[%d %d]/ImagingBBox null>>setpagedevice"' % (n, t, wd, ht))
    lines += ["*CloseUI: *PageSize", "", "*OpenUI *PageRegion: PickOne", "*OrderDependency: 10 AnySetup *PageRegion",
              "*DefaultPageRegion: Letter"]
    for n, t, wd, ht in PAGE_SIZES:
        lines.append('*PageRegion %s/%s: "<</PageSize[%d %d]/ImagingBBox null>>setpagedevice"' % (n, t, wd, ht))
    lines += ["*CloseUI: *PageRegion", "", "*DefaultImageableArea: Letter"]
    for n, t, wd, ht in PAGE_SIZES:
        lines.append('*ImageableArea %s/%s: "12 12 %d %d"' % (n, t, wd - 12, ht - 12))
    lines.append("*DefaultPaperDimension: Letter")
    for n, t, wd, ht in PAGE_SIZES:
        lines.append('*PaperDimension %s/%s: "%d %d"' % (n, t, wd, ht))
    return "\n".join(lines) + "\n"


def duplex_block():
    return "\n".join([
        "*OpenUI *Duplex/Two-Sided: PickOne", "*OrderDependency: 12 AnySetup *Duplex", "*DefaultDuplex: None",
        '*Duplex None/Off: "<</Duplex false>>setpagedevice"',
        '*Duplex DuplexNoTumble/Long-Edge Binding: "<</Duplex true/Tumble false>>setpagedevice"',
        '*Duplex DuplexTumble/Short-Edge Binding: "<</Duplex true/Tumble true>>setpagedevice"',
        "*CloseUI: *Duplex"])


def wrap(text, width):
    words, lines, line = text.split(), [], ""
    for word in words:
        if line and len(line) + 1 + len(word) > width:
            lines.append(line)
            line = word
        else:
            line = (line + " " + word).strip()
    if line:
        lines.append(line)
    return lines


def main():
    for mode, p in PRINTERS.items():
        with open(os.path.join(HERE, mode + ".ppd"), "w", encoding="latin-1", newline="\n") as f:
            f.write(make(mode, p))


if __name__ == "__main__":
    main()
