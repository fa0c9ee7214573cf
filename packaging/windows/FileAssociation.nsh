; The installer's file association: .vnt settings and .vnp templates open
; in kestrune.exe. Written for the installing user under
; HKCU\Software\Classes, so no other account is touched; a choice the user
; makes in Windows' "Open with" still wins over it.
;
; Included by the CPack NSIS installer (cmake/Packaging.cmake). Install
; calls KestruneAssociate only when the window program was installed.

!define KESTRUNE_PROGID "Kestrune.Settings"
!define KESTRUNE_CLASSES "Software\Classes"

Function KestruneAssociate
  WriteRegStr HKCU "${KESTRUNE_CLASSES}\${KESTRUNE_PROGID}" "" "Vantor settings file"
  WriteRegStr HKCU "${KESTRUNE_CLASSES}\${KESTRUNE_PROGID}\DefaultIcon" "" "$INSTDIR\bin\kestrune.exe,0"
  WriteRegStr HKCU "${KESTRUNE_CLASSES}\${KESTRUNE_PROGID}\shell\open\command" "" '"$INSTDIR\bin\kestrune.exe" "%1"'
  WriteRegStr HKCU "${KESTRUNE_CLASSES}\.vnt" "" "${KESTRUNE_PROGID}"
  WriteRegStr HKCU "${KESTRUNE_CLASSES}\.vnt\OpenWithProgids" "${KESTRUNE_PROGID}" ""
  WriteRegStr HKCU "${KESTRUNE_CLASSES}\.vnp" "" "${KESTRUNE_PROGID}"
  WriteRegStr HKCU "${KESTRUNE_CLASSES}\.vnp\OpenWithProgids" "${KESTRUNE_PROGID}" ""
  ; SHCNE_ASSOCCHANGED: Explorer shows the new icons and verbs at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
FunctionEnd

; Removes only what is still Kestrune's: another program may have taken an
; extension since, and keeps it.
!macro KestruneForgetExtension EXT
  ReadRegStr $0 HKCU "${KESTRUNE_CLASSES}\${EXT}" ""
  StrCmp $0 "${KESTRUNE_PROGID}" 0 +2
    DeleteRegValue HKCU "${KESTRUNE_CLASSES}\${EXT}" ""
  DeleteRegValue HKCU "${KESTRUNE_CLASSES}\${EXT}\OpenWithProgids" "${KESTRUNE_PROGID}"
  DeleteRegKey /ifempty HKCU "${KESTRUNE_CLASSES}\${EXT}\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${KESTRUNE_CLASSES}\${EXT}"
!macroend

Function un.KestruneUnassociate
  Push $0
  !insertmacro KestruneForgetExtension ".vnt"
  !insertmacro KestruneForgetExtension ".vnp"
  DeleteRegKey HKCU "${KESTRUNE_CLASSES}\${KESTRUNE_PROGID}"
  Pop $0
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
FunctionEnd
