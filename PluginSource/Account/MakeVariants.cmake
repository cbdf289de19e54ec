# Makes the bundle's per-variant resources from one source each: the
# accounting panel's interface file and the three help pages, for every
# variant a printer's "QRQAccountingSettings" may name, and the print-type
# panel's.
set(variants Default00 Default01 Printer00)
foreach(variant IN LISTS variants)
  file(COPY_FILE ${RESOURCES}/QRPrintJBA.ui ${RESOURCES}/QRPrintJBA_${variant}.ui)
  foreach(page JBA DetailedUS EnterUD)
    file(COPY_FILE ${RESOURCES}/Help/${page}.htm ${RESOURCES}/Help/${page}_${variant}.htm)
  endforeach()
endforeach()
file(REMOVE ${RESOURCES}/QRPrintJBA.ui)

# The print-type panel's interface file and help page, for every variant a
# printer's "QRQPrintTypeSettings" may name.
foreach(variant Default00 Default01 Default02 Default03)
  file(COPY_FILE ${RESOURCES}/QRPrintType.ui ${RESOURCES}/QRPrintType_${variant}.ui)
  file(COPY_FILE ${RESOURCES}/Help/SelectJobType.htm ${RESOURCES}/Help/SelectJobType_${variant}.htm)
endforeach()
file(REMOVE ${RESOURCES}/QRPrintType.ui)

# The localization tables a printer may name with "QRLocalizableFileIndex"
# ("Localizable" + its value): the English texts serve every model.
foreach(index 00 01 02 03)
  file(COPY_FILE ${RESOURCES}/en.lproj/Localizable.strings ${RESOURCES}/en.lproj/Localizable${index}.strings)
endforeach()
