; SPDX-FileCopyrightText: 2026 The Zuppix team
; SPDX-License-Identifier: MIT
; Installs Zuppix under Program Files with a Start-menu entry and an
; uninstaller. Defines come from packaging/windows/CMakeLists.txt:
; VERSION, PROGRAM (zuppix.exe), ASSETS (default scores, icon), CLIPS (the
; macros that install and remove the wave clips), OUTFILE.
; Silent: setup.exe /S [/D=folder]; Uninstall.exe /S.

; A 64-bit installer for the 64-bit program (it would not start on 32-bit
; Windows either).
Target amd64-unicode
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "${CLIPS}"

!define APP "Zuppix"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zuppix"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} installer"
VIAddVersionKey "CompanyName" "The Zuppix team"
VIAddVersionKey "LegalCopyright" "The Zuppix team"

!define MUI_ICON "${ASSETS}/zuppix.ico"
!define MUI_UNICON "${ASSETS}/zuppix.ico"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks the player's Windows language where it is one of the
; game's; English comes first and stays the fallback.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "${APP}"
    SetOutPath "$INSTDIR"
    File "/oname=zuppix.exe" "${PROGRAM}"
    !insertmacro InstallClips
    ; The default top-ten tables. Under Program Files the game copies them to
    ; the player's %APPDATA%\Zuppix; elsewhere it keeps scores beside itself,
    ; so an existing file is the player's and stays.
    SetOverwrite off
    File "${ASSETS}/HighScores.dat"
    SetOverwrite on
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\zuppix.exe" "" "$INSTDIR\zuppix.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Zuppix team"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zuppix.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; True when the folder lies under one of the Program Files folders, where the
; game keeps no player data (the same rule as the game's).
!macro UnderProgramFiles folder result
    StrCpy ${result} 0
    Push $1
    Push $2
    ${ForEach} $1 0 1 + 1
        ${If} $1 == 0
            StrCpy $2 "$PROGRAMFILES64\"
        ${Else}
            StrCpy $2 "$PROGRAMFILES32\"
        ${EndIf}
        StrLen $R9 $2
        StrCpy $R8 "${folder}\" $R9
        ${If} $R8 == $2
            StrCpy ${result} 1
        ${EndIf}
    ${Next}
    Pop $2
    Pop $1
!macroend

Section "Uninstall"
    ; Only what the installer put here. Scores and saved games are the
    ; player's: they live in %APPDATA%\Zuppix, or beside the program when it
    ; was installed outside Program Files, and are never removed.
    Delete "$INSTDIR\zuppix.exe"
    !insertmacro RemoveClips
    !insertmacro UnderProgramFiles "$INSTDIR" $0
    ${If} $0 == 1
        Delete "$INSTDIR\HighScores.dat"
    ${EndIf}
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${APP}.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
