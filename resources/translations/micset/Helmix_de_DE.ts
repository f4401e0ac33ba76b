<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AudioManagePage</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please select the file you want to delete before performing the operation</source>
        <translation>Bitte wählen Sie zuerst die Datei aus, die Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Audio file can not be recovered after deleted.Are you sure you want to delete this audio?</source>
        <translation>Gelöschte Audiodateien können nicht wiederhergestellt werden. Möchten Sie diese Aufnahme wirklich löschen?</translation>
    </message>
    <message>
        <source>Audios can not be recovered after deleted.Are you sure you want to delete all audios on this</source>
        <translation>Gelöschte Aufnahmen können nicht wiederhergestellt werden. Möchten Sie wirklich alle Aufnahmen auf diesem Gerät löschen?</translation>
    </message>
    <message>
        <source>Delete successfully</source>
        <translation>Erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>Deletion failed, the file may be occupied by a third party application, please check and try again.</source>
        <translation>Löschen fehlgeschlagen. Die Datei wird möglicherweise von einer anderen Anwendung verwendet. Bitte prüfen Sie dies und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please select the file you want to export before performing the operation</source>
        <translation>Bitte wählen Sie zuerst die Datei aus, die Sie exportieren möchten.</translation>
    </message>
    <message>
        <source>Audio export successfully!</source>
        <translation>Audio erfolgreich exportiert!</translation>
    </message>
    <message>
        <source>Audio export failed,please keep USB connection in stable and try again</source>
        <translation>Audioexport fehlgeschlagen. Bitte sorgen Sie für eine stabile USB-Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is not enough disk space, please clean up the disk space or change the file save path and re-export.</source>
        <translation>Nicht genügend Speicherplatz. Bitte geben Sie Speicher frei oder wählen Sie einen anderen Speicherort und exportieren Sie erneut.</translation>
    </message>
    <message>
        <source>No audio files</source>
        <translation>Keine Audiodateien</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alle exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Wird gelöscht</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Wird exportiert</translation>
    </message>
</context>
<context>
    <name>TxSettingPage</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>Einstellung fehlgeschlagen. Bitte versuchen Sie es erneut oder starten Sie das Gerät neu.</translation>
    </message>
    <message>
        <source>%1 / %2 Mins</source>
        <translation>%1 / %2 Min.</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Sicherungseinstellungen</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Function Button</source>
        <translation>Funktionstaste</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>None!</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Customize the TX power button as a mute switch, short press the power button to control the mute switch.</source>
        <translation>Die Ein/Aus-Taste des TX als Stummschalter: Ein kurzer Druck schaltet stumm oder wieder ein.</translation>
    </message>
    <message>
        <source>Customize the TX power key as the mark function, which can be marked by short pressing the power key during recording, which is convenient for post-processing of audio.</source>
        <translation>Die Ein/Aus-Taste des TX setzt Markierungen: Ein kurzer Druck während der Aufnahme setzt eine Markierung, die die spätere Bearbeitung erleichtert.</translation>
    </message>
    <message>
        <source>To prevent accidental touch, the short press effect of the TX power button can be set without any function.</source>
        <translation>Um versehentliches Drücken zu vermeiden, kann ein kurzer Druck auf die Ein/Aus-Taste des TX ohne Funktion bleiben.</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>REC Override</source>
        <translation>Aufnahme überschreiben</translation>
    </message>
    <message>
        <source>Rec will be stopped if the storage is full.</source>
        <translation>Die Aufnahme stoppt, wenn der Speicher voll ist.</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126RxSettingView</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>Einstellung fehlgeschlagen. Bitte versuchen Sie es erneut oder starten Sie das Gerät neu.</translation>
    </message>
    <message>
        <source>Currently connected to the Lightning interface, Stereo mode and Safe Mode cannot be selected at this time, only Mono mode can be selected.</source>
        <translation>Derzeit über Lightning verbunden: Stereo und der sichere Modus sind nicht verfügbar, nur Mono kann gewählt werden.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Synchronize successfully</source>
        <translation>Erfolgreich synchronisiert</translation>
    </message>
    <message>
        <source>Synchronize fail</source>
        <translation>Synchronisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Noise Reduction Mode</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Safe Mode</source>
        <translation>Sicherer Modus</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>Tonmodus</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Equalizer Settings</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Low-cut Frequency</source>
        <translation>Trittschallfilter</translation>
    </message>
    <message>
        <source>Low cut will be lower than the selected frequency of the sound to do attenuation processing, reducing the low frequency noise in the environment.</source>
        <translation>Der Filter dämpft Töne unterhalb der gewählten Frequenz und verringert so tieffrequente Umgebungsgeräusche.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Screen Highlight</source>
        <translation>Bildschirm hell</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>3mins</source>
        <translation>3 Min.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Device Language</source>
        <translation>Gerätesprache</translation>
    </message>
    <message>
        <source>devJapanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Device Time</source>
        <translation>Gerätezeit</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126RxView</name>
    <message>
        <source>Do not disconnect the device or close the app during the update, and do not leave the app in the background, otherwise the update may fail and the device may be damaged.</source>
        <translation>Trennen Sie das Gerät während des Updates nicht, schließen Sie die App nicht und lassen Sie sie nicht im Hintergrund, sonst kann das Update fehlschlagen und das Gerät beschädigt werden.</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxAudioCtrlView</name>
    <message>
        <source>There is a problem with this audio file, and it can not be played.</source>
        <translation>Diese Audiodatei ist fehlerhaft und kann nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxSettingView</name>
    <message>
        <source>Device Setting</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Audio management</source>
        <translation>Audioverwaltung</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxView</name>
    <message>
        <source>Do not disconnect the device or close the app during the update, and do not leave the app in the background, otherwise the update may fail and the device may be damaged.</source>
        <translation>Trennen Sie das Gerät während des Updates nicht, schließen Sie die App nicht und lassen Sie sie nicht im Hintergrund, sonst kann das Update fehlschlagen und das Gerät beschädigt werden.</translation>
    </message>
</context>
</TS>
