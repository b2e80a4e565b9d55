; Mimble's installer for Windows, built with NSIS (makensis) on any machine: per user, no
; administrator rights. It puts the program under the user's local programs folder, a
; Start-menu shortcut carrying the program's application id, an entry in Installed apps and,
; when chosen, the Run entry that starts Mimble at sign-in (the same setting as the
; dashboard's switch). /S installs silently with the defaults; /NOSIGNINSTART leaves the
; sign-in start out. The uninstaller keeps the settings unless asked (its page, or
; /REMOVESETTINGS) to remove them.
;
; Defined by the build (packaging/windows/CMakeLists.txt): VERSION, PROGRAM (mimble.exe),
; ICON (mimble.ico), APP_ID, OUTFILE.

Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh
!include Sections.nsh
!include Win\COM.nsh
!include Win\Propkey.nsh

!define PRODUCT "Mimble"
!define PUBLISHER "Quillo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define APPROVED_KEY "Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run"
!define RUN_VALUE "Mimble"
; The window a running Mimble keeps for a later start and for this (single_instance.h).
!define RUNNING_CLASS "MimbleRunningCopy"
!define WEBVIEW2_CLIENT "{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}"
!define WEBVIEW2_PAGE "https://developer.microsoft.com/microsoft-edge/webview2/"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\mimble.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT} now"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_COMPONENTSPAGE_TEXT_TOP "Your settings stay unless you choose to remove them."
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Asks a running Mimble to quit, as its tray's Quit does, and waits for it to end so its
; program file can be replaced or removed.
!macro CLOSE_RUNNING_MIMBLE
  FindWindow $0 "${RUNNING_CLASS}"
  ${If} $0 <> 0
    DetailPrint "Closing the running ${PRODUCT}"
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
    ${For} $1 1 100
      Sleep 100
      FindWindow $0 "${RUNNING_CLASS}"
      ${IfThen} $0 = 0 ${|} ${ExitFor} ${|}
    ${Next}
    ${If} $0 <> 0
      MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} is still running. Quit it from its tray icon, then run this again." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    Sleep 500  ; the process ends a moment after its windows
  ${EndIf}
!macroend

Section "${PRODUCT}" SecProgram
  SectionIn RO
  SetShellVarContext current
  !insertmacro CLOSE_RUNNING_MIMBLE

  ; The runtime the pages need: checked where its installer records it (for the machine or
  ; this user). Without it Mimble explains the same when it starts; installing goes on.
  ReadRegStr $0 HKLM "SOFTWARE\WOW6432Node\Microsoft\EdgeUpdate\Clients\${WEBVIEW2_CLIENT}" "pv"
  ${If} $0 == ""
  ${OrIf} $0 == "0.0.0.0"
    ReadRegStr $0 HKCU "Software\Microsoft\EdgeUpdate\Clients\${WEBVIEW2_CLIENT}" "pv"
  ${EndIf}
  ${If} $0 == ""
  ${OrIf} $0 == "0.0.0.0"
    DetailPrint "The Microsoft Edge WebView2 Runtime is not installed"
    MessageBox MB_OK|MB_ICONINFORMATION "${PRODUCT} needs the Microsoft Edge WebView2 Runtime, which is not installed on this computer.$\n$\nDownload it from ${WEBVIEW2_PAGE} (the Evergreen Bootstrapper) and run it; ${PRODUCT} is installed now and works once the runtime is there." /SD IDOK
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "/oname=mimble.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\mimble.exe" "" "$INSTDIR\mimble.exe" 0
  Call SetShortcutAppId

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\mimble.exe$\",0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; Not chosen (again): no sign-in start is left from an earlier install.
  DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  DeleteRegValue HKCU "${APPROVED_KEY}" "${RUN_VALUE}"
SectionEnd

Section "Start ${PRODUCT} when I sign in" SecSignIn
  ; The program writes the same value from its dashboard's switch (native_autostart.h).
  WriteRegStr HKCU "${RUN_KEY}" "${RUN_VALUE}" "$\"$INSTDIR\mimble.exe$\""
SectionEnd

Function .onInit
  SetShellVarContext current
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/NOSIGNINSTART" $R1
  ${IfNot} ${Errors}
    !insertmacro UnselectSection ${SecSignIn}
  ${EndIf}
FunctionEnd

; The shortcut carries the application id the program runs under, so the taskbar and the
; notification area count the two as one application.
Function SetShortcutAppId
  !insertmacro ComHlpr_CreateInProcInstance ${CLSID_ShellLink} ${IID_IShellLink} r0 ""
  ${If} $0 P<> 0
    ${IUnknown::QueryInterface} $0 '("${IID_IPersistFile}",.r1)'
    ${If} $1 P<> 0
      ${IPersistFile::Load} $1 '("$SMPROGRAMS\${PRODUCT}.lnk",0).r5'
      ${IUnknown::QueryInterface} $0 '("${IID_IPropertyStore}",.r2)'
      ${If} $2 P<> 0
        System::Call 'shlwapi::SHStrDupW(w "${APP_ID}", *p .r4)'
        System::Call '*${SYSSTRUCT_PROPERTYKEY}(${PKEY_AppUserModel_ID})p.r6'
        System::Call '*(&i2 ${VT_LPWSTR},&i6,p r4,&i8)p.r7'
        ${IPropertyStore::SetValue} $2 '($6,$7)'
        ${IPropertyStore::Commit} $2 ""
        System::Free $6
        System::Free $7
        System::Call 'ole32::CoTaskMemFree(p r4)'
        ${IUnknown::Release} $2 ""
        ${IPersistFile::Save} $1 '("$SMPROGRAMS\${PRODUCT}.lnk",1)'
      ${EndIf}
      ${IUnknown::Release} $1 ""
    ${EndIf}
    ${IUnknown::Release} $0 ""
  ${EndIf}
FunctionEnd

Section "un.${PRODUCT}" SecUninstall
  SectionIn RO
  SetShellVarContext current
  !insertmacro CLOSE_RUNNING_MIMBLE
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  DeleteRegValue HKCU "${APPROVED_KEY}" "${RUN_VALUE}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  Delete "$INSTDIR\mimble.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd

; Off unless chosen: the pet's look and its other choices live in the web view's storage.
Section /o "un.Remove my settings" SecRemoveSettings
  RMDir /r "$LOCALAPPDATA\${APP_ID}"
SectionEnd

Function un.onInit
  SetShellVarContext current
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/REMOVESETTINGS" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecRemoveSettings}
  ${EndIf}
FunctionEnd
