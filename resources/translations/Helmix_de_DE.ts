<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppGuideViews</name>
    <message>
        <source>View system notification messages to get first access to recommended content and special events.</source>
        <translation>Sehen Sie sich Systembenachrichtigungen an, um als Erste empfohlene Inhalte und besondere Aktionen zu erhalten.</translation>
    </message>
    <message>
        <source>Enter the help module, you can view the product FAQ, message feedback, or online consulting customer service.</source>
        <translation>Öffnen Sie die Hilfe: Dort finden Sie die FAQ zu den Produkten, können Feedback senden oder den Kundendienst online kontaktieren.</translation>
    </message>
    <message>
        <source>Recommend the most suitable product mix for different work scenarios.</source>
        <translation>Empfiehlt die passende Produktkombination für verschiedene Arbeitsumgebungen.</translation>
    </message>
    <message>
        <source>Click here to view and switch between currently connected devices.</source>
        <translation>Klicken Sie hier, um die verbundenen Geräte anzuzeigen und zwischen ihnen zu wechseln.</translation>
    </message>
    <message>
        <source>Click here to view the firmware information and check if there is a new firmware version.</source>
        <translation>Klicken Sie hier, um die Firmware-Informationen anzuzeigen und nach einer neuen Firmware-Version zu suchen.</translation>
    </message>
    <message>
        <source>Click here to switch between image, video, and audio settings.</source>
        <translation>Klicken Sie hier, um zwischen den Bild-, Video- und Audioeinstellungen zu wechseln.</translation>
    </message>
    <message>
        <source>When using third-party conference or live broadcast software, the Helmix App window can be switched to mini mode for quick adjustment of device settings. (This feature currently only supports Helmix V35)</source>
        <translation>Wenn Sie Konferenz- oder Livestreaming-Software von Drittanbietern verwenden, können Sie das Fenster der Helmix App in den Minimodus schalten, um Geräteeinstellungen schnell anzupassen. (Diese Funktion unterstützt derzeit nur die Helmix V35)</translation>
    </message>
</context>
<context>
    <name>AppUpdate::NoticeDialog</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppUpdate::OfferDialog</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>Eine neue Version von %1 ist verfügbar!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to install it now?</source>
        <translation>%1 %2 ist jetzt verfügbar; Sie haben %3. Möchten Sie es jetzt installieren?</translation>
    </message>
    <message>
        <source>Release notes:</source>
        <translation>Versionshinweise:</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Read the release notes</source>
        <translation>Versionshinweise lesen</translation>
    </message>
    <message>
        <source>No release notes were provided.</source>
        <translation>Für diese Version gibt es keine Versionshinweise.</translation>
    </message>
</context>
<context>
    <name>AppUpdate::ProgressDialog</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Downloading %1 update...</source>
        <translation>Update für %1 wird heruntergeladen…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Verifying the update...</source>
        <translation>Update wird geprüft…</translation>
    </message>
</context>
<context>
    <name>AppUpdate::UpdateSession</name>
    <message>
        <source>The update check is not set up. Please try again later.</source>
        <translation>Die Updateprüfung ist nicht eingerichtet. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>Beim Abrufen der Update-Informationen ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 ist derzeit die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>The update is not signed correctly and was not installed.</source>
        <translation>Das Update ist nicht korrekt signiert und wurde nicht installiert.</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Please try again later.</source>
        <translation>Das Update konnte nicht heruntergeladen werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update was downloaded but no installer could open it.</source>
        <translation>Das Update wurde heruntergeladen, aber kein Installationsprogramm konnte es öffnen.</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>Updatefehler</translation>
    </message>
</context>
<context>
    <name>AreaSelectWidget</name>
    <message>
        <source>Please select the country where the device will be used</source>
        <translation>Bitte wählen Sie das Land, in dem das Gerät verwendet wird</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>AsrLicenseView</name>
    <message>
        <source>Usage Agreement</source>
        <translation>Nutzungsvereinbarung</translation>
    </message>
    <message>
        <source>I have read and understood the terms and want to use the recording function.</source>
        <translation>Ich habe die Bedingungen gelesen und verstanden und möchte die Aufnahmefunktion nutzen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Remember my option in the following use</source>
        <translation>Meine Auswahl für die weitere Nutzung merken</translation>
    </message>
    <message>
        <source>User, and not Tolvar, is solely responsible for all User Data and giving all required notices and obtaining all necessary consents before recording conversations or submitting User Data through or to the Platform. Users shall not record, submit, upload, email, transmit or otherwise make available through the Platform any data not owned by the User or for which the User does not have all necessary authorization to record, submit, upload, email, transmit or otherwise make available through the Platform.</source>
        <translation>Allein der Nutzer und nicht Tolvar ist für alle Nutzerdaten verantwortlich sowie dafür, alle erforderlichen Hinweise zu geben und alle notwendigen Einwilligungen einzuholen, bevor Gespräche aufgezeichnet oder Nutzerdaten über die Plattform oder an sie übermittelt werden. Nutzer dürfen über die Plattform keine Daten aufzeichnen, übermitteln, hochladen, per E-Mail senden, übertragen oder anderweitig verfügbar machen, die nicht dem Nutzer gehören oder für die der Nutzer nicht über alle erforderlichen Berechtigungen verfügt.</translation>
    </message>
</context>
<context>
    <name>AsrView</name>
    <message>
        <source>My Recordings</source>
        <translation>Meine Aufnahmen</translation>
    </message>
</context>
<context>
    <name>BaseAppGuideViews</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>BaseFirmwareInfoView</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Firmware-Info</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>Dies ist die neueste Version</translation>
    </message>
    <message>
        <source>For more information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>Geräte-SN</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Restore Factory Settings</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>Neueste Version</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Wird aktualisiert</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>Update erfolgreich</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Gerät zurücksetzen</translation>
    </message>
    <message>
        <source>Device reseting will clear all your audio files and initialize all settings,also pairing message maybe lost.</source>
        <translation>Beim Zurücksetzen werden alle Audiodateien gelöscht und alle Einstellungen zurückgesetzt; auch die Kopplungsdaten können verloren gehen.</translation>
    </message>
    <message>
        <source>Are you sure to reset it?</source>
        <translation>Möchten Sie das Gerät wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>Beim Wiederherstellen der Werkseinstellungen werden alle bisherigen Einstellungen gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Wird zurückgesetzt...</translation>
    </message>
    <message>
        <source>Devices reset finished!</source>
        <translation>Zurücksetzen abgeschlossen</translation>
    </message>
    <message>
        <source>Devices reset fail!</source>
        <translation>Zurücksetzen fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>BaseMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Nicht mehr anzeigen.</translation>
    </message>
</context>
<context>
    <name>BeginnerGuidview</name>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Wearing Instructions</source>
        <translation>Hinweise zum Tragen</translation>
    </message>
    <message>
        <source>Adjust the headband to your preference. Please lower the mic boom all the way down when making a call. The headset can be worn with the mic boom on either side. When switching from one side to the other, the mic boom must be lowered all the way down and directed toward your mouth so that the volume direction and sound channels can be adjusted accordingly.</source>
        <translation>Stellen Sie den Kopfbügel nach Ihren Wünschen ein. Senken Sie den Mikrofonarm bei Anrufen ganz ab. Das Headset kann mit dem Mikrofonarm auf beiden Seiten getragen werden. Wenn Sie die Seite wechseln, muss der Mikrofonarm ganz abgesenkt und auf Ihren Mund gerichtet werden, damit Lautstärkerichtung und Tonkanäle entsprechend angepasst werden.</translation>
    </message>
    <message>
        <source>Audio/Call Control Instructions</source>
        <translation>Hinweise zu Audio- und Anrufsteuerung</translation>
    </message>
    <message>
        <source>Note: The button can not be rotated continuously. You rotate the button once, the volume will be up or down once. If you want to continuously turn up or down the volume, please rotate the hold the button.</source>
        <translation>Hinweis: Die Taste lässt sich nicht durchgehend drehen. Mit jeder Drehung wird die Lautstärke um eine Stufe lauter oder leiser. Um die Lautstärke fortlaufend zu ändern, drehen Sie die Taste und halten Sie sie fest.</translation>
    </message>
    <message>
        <source>Mute Instructions</source>
        <translation>Hinweise zur Stummschaltung</translation>
    </message>
    <message>
        <source>There are three ways to mute your headset: by pressing the mute button, by moving the earpiece with the mic boom outward for 2 seconds, or by lifting the mic boom. </source>
        <translation>Es gibt drei Möglichkeiten, das Headset stummzuschalten: Drücken Sie die Stummschalttaste, drehen Sie die Hörmuschel mit dem Mikrofonarm 2 Sekunden lang nach außen, oder heben Sie den Mikrofonarm an.</translation>
    </message>
    <message>
        <source>Charging Stand Assemble Instructions</source>
        <translation>Hinweise zum Zusammenbau der Ladestation</translation>
    </message>
    <message>
        <source>Slide the upper piece into position to securely assemble the charging stand. </source>
        <translation>Schieben Sie das Oberteil in seine Position, um die Ladestation sicher zusammenzusetzen.</translation>
    </message>
</context>
<context>
    <name>Camera5236MiniWidget</name>
    <message>
        <source>HDR cannot be turned on when the resolution is 4K.</source>
        <translation>HDR kann bei einer Auflösung von 4K nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>Gesichtsfokus</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>AI Noise Reduction</source>
        <translation>KI-Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Helmix V35 disconnected.</source>
        <translation>Helmix V35 wurde getrennt.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>The current field of view is selected as Solo-Frame, which cannot be adjusted using angle fine-tuning mode.</source>
        <translation>Als Sichtfeld ist Solo-Frame gewählt; es lässt sich nicht mit der Winkel-Feineinstellung anpassen.</translation>
    </message>
    <message>
        <source>The current field of view is at its maximum and you cannot continue to zoom out or shift.</source>
        <translation>Das Sichtfeld ist bereits am größten; weiter herauszoomen oder verschieben ist nicht möglich.</translation>
    </message>
    <message>
        <source>The current field of view is at its minimum and you cannot continue to zoom in.</source>
        <translation>Das Sichtfeld ist bereits am kleinsten; weiter hineinzoomen ist nicht möglich.</translation>
    </message>
</context>
<context>
    <name>ComboBoxDongleItem</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>DeviceHelperButtonBox</name>
    <message>
        <source>Firmware Info</source>
        <translation>Firmware-Info</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>DeviceStateSettingItem</name>
    <message>
        <source>Connected_6154</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>ExportAllConfirmDialog</name>
    <message>
        <source>Export All</source>
        <translation>Alle exportieren</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>Datei nach dem Export auf dem Sender löschen. Gelöschte Audiodateien lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ExportOneConfirmDialog</name>
    <message>
        <source>File Export</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>Datei nach dem Export auf dem Sender löschen. Gelöschte Audiodateien lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>StartToEnd</source>
        <translation>Gesamtes Audio</translation>
    </message>
    <message>
        <source>MarkerToMarker</source>
        <translation>Von Marke zu Marke</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Export Scope</source>
        <translation>Exportbereich</translation>
    </message>
    <message>
        <source>File names cannot contain any of the following characters</source>
        <translation>Dateinamen dürfen keines der folgenden Zeichen enthalten</translation>
    </message>
</context>
<context>
    <name>FileBrowseView</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
    <message>
        <source>Media File Location</source>
        <translation>Speicherort der Mediendateien</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Sorry, the storage address is not available, please try another.</source>
        <translation>Dieser Speicherort ist leider nicht verfügbar. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Sorry, Helmix do not have the access to the storage address, please give the access to Helmix or try another.</source>
        <translation>Helmix hat leider keinen Zugriff auf diesen Speicherort. Bitte erteilen Sie Helmix den Zugriff oder wählen Sie einen anderen.</translation>
    </message>
</context>
<context>
    <name>HXConfigDevNetworkView</name>
    <message>
        <source>Device Network Configuration</source>
        <translation>Netzwerkkonfiguration der Geräte</translation>
    </message>
    <message>
        <source>Please complete the relevant settings before Network Configuration</source>
        <translation>Bitte nehmen Sie vor der Netzwerkkonfiguration die nötigen Einstellungen vor</translation>
    </message>
    <message>
        <source>No network-configured device connection yet</source>
        <translation>Noch kein netzwerkfähiges Gerät verbunden</translation>
    </message>
    <message>
        <source>If you are an enterprise user and want to associate networkable devices to the %1, please perform device networking to complete server validation first.If you do not have such a need, you can ignore the networking operation.</source>
        <translation>Wenn Sie Unternehmenskunde sind und netzwerkfähige Geräte mit der %1 verbinden möchten, führen Sie bitte zuerst die Netzwerkkonfiguration der Geräte durch, um die Servervalidierung abzuschließen. Wenn Sie das nicht benötigen, können Sie diesen Schritt überspringen.</translation>
    </message>
    <message>
        <source>Helmix device management platform</source>
        <translation>Helmix-Geräteverwaltungsplattform</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Zu den Einstellungen</translation>
    </message>
    <message>
        <source>Deployment Type</source>
        <translation>Bereitstellungsart</translation>
    </message>
    <message>
        <source>Public Deployment</source>
        <translation>Öffentliche Bereitstellung</translation>
    </message>
    <message>
        <source>Private Deployment</source>
        <translation>Private Bereitstellung</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>Netzwerkeinrichtung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>Zum Schutz Ihrer Daten und zur Einhaltung der örtlichen Gesetze wählen Sie bitte die Region, in der Sie derzeit leben.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>Netzwerkfehler, bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>HXControlCenterView</name>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösungen</translation>
    </message>
</context>
<context>
    <name>HXCopyrightDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright Information</source>
        <translation>Urheberrechtsinformationen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Modified or not</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Copyright © 2025 The Helmix developers. All rights reserved.</source>
        <translation>Copyright © 2025 The Helmix developers. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>HXCopyrightListItem</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HXDeviceContainerView</name>
    <message>
        <source>Device Setting</source>
        <translation>Geräteeinstellung</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>Bitte verbinden Sie Ihr Gerät mit dem Computer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>The current RX and TX firmware versions are not consistent, which may cause some functions tobe used abnormally. it is recommended to update RX and TX to the latest and same version.</source>
        <translation>Die Firmware-Versionen von RX und TX stimmen nicht überein, wodurch einige Funktionen fehlerhaft arbeiten können. Es wird empfohlen, RX und TX auf dieselbe, neueste Version zu aktualisieren.</translation>
    </message>
</context>
<context>
    <name>HXDeviceSelectMiniControl</name>
    <message>
        <source>The device does not have a software setting function</source>
        <translation>Dieses Gerät hat keine Software-Einstellungen</translation>
    </message>
</context>
<context>
    <name>HXDirectoryControl</name>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Permission denied, please select other folde</source>
        <translation>Zugriff verweigert, bitte wählen Sie einen anderen Ordner</translation>
    </message>
</context>
<context>
    <name>HXHomeWindow</name>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>HDR is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>HDR ist in der aktuellen Version nicht verfügbar. Um diese Funktion zu nutzen, aktualisieren Sie bitte auf die neueste Firmware-Version.</translation>
    </message>
    <message>
        <source>Anti-Flicker is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>Anti-Flimmern ist in der aktuellen Version nicht verfügbar. Um diese Funktion zu nutzen, aktualisieren Sie bitte auf die neueste Firmware-Version.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>Ein neues Gerät wurde angeschlossen. Möchten Sie zu diesem Gerät wechseln?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
    <message>
        <source>Connect the device to the computer</source>
        <translation>Schließen Sie das Gerät an den Computer an</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>Benutzerdefinierter Modus</translation>
    </message>
    <message>
        <source>You can choose the parametes you need</source>
        <translation>Sie können die gewünschten Parameter wählen</translation>
    </message>
    <message>
        <source>Personal Mode</source>
        <translation>Persönlicher Modus</translation>
    </message>
    <message>
        <source>Suitable for personal entertainment activities, such as video chat, etc.</source>
        <translation>Geeignet für persönliche Unterhaltung wie Videochats usw.</translation>
    </message>
    <message>
        <source>Live streamer Mode</source>
        <translation>Livestream-Modus</translation>
    </message>
    <message>
        <source>Suitable for better live streaming</source>
        <translation>Geeignet für besseres Livestreaming</translation>
    </message>
    <message>
        <source>Conference room Mode</source>
        <translation>Konferenzraum-Modus</translation>
    </message>
    <message>
        <source>Ideal for traditional meeting rooms</source>
        <translation>Ideal für klassische Besprechungsräume</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HDR refers to contrast between the brightest and darkest parts of an image. Your eyes can perceive whites that are brighter and blacks that are darker than traditional SDR TVs had been able to display.Note: When HDR is turned on, FPS needs to be automatically adjusted to 30.</source>
        <translation>HDR bezeichnet den Kontrast zwischen den hellsten und dunkelsten Teilen eines Bildes. Ihre Augen sehen hellere Weißtöne und dunklere Schwarztöne, als herkömmliche SDR-Fernseher darstellen konnten. Hinweis: Bei eingeschaltetem HDR wird die Bildrate automatisch auf 30 gesetzt.</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>WDR helps you to present yourself in the best light, even if some parts of the image are brighter or darker than others. Under backlit conditions, you&apos;ll still look well-lit and clear.Note: Recommended for use in high-contrast environments.</source>
        <translation>WDR lässt Sie im besten Licht erscheinen, auch wenn Teile des Bildes heller oder dunkler sind als andere. Auch bei Gegenlicht wirken Sie gut beleuchtet und klar. Hinweis: Empfohlen für kontrastreiche Umgebungen.</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>Flimmerschutz</translation>
    </message>
    <message>
        <source>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</source>
        <translation>Verringert das Flimmern aufgenommener Bilder bei Kunstlicht wie Leuchtstofflampen oder LED-Bildschirmbeleuchtung. Zur Vermeidung von Flimmern kann eine Frequenz von 50 Hz oder 60 Hz gewählt werden.</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>Richtungsaufnahme</translation>
    </message>
    <message>
        <source>Directional pickup can select the angle range of the device microphone pickup</source>
        <translation>Die Richtungsaufnahme wählt den Winkelbereich, in dem das Mikrofon des Geräts aufnimmt</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Device is not available.Device is currently in use by another application.</source>
        <translation>Das Gerät ist nicht verfügbar. Es wird gerade von einer anderen Anwendung verwendet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Let us Help?</source>
        <translation>Dürfen wir helfen?</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>Nein, danke</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Thanks for your review!</source>
        <translation>Danke für Ihre Bewertung!</translation>
    </message>
    <message>
        <source>The camera may be being used by another application. If you are using a third-party application, to ensure that the screen is displayed properly, please close the third-party application that is using the camera first and try to restart Helmix.</source>
        <translation>Die Kamera wird möglicherweise von einer anderen Anwendung verwendet. Wenn Sie eine Drittanbieteranwendung verwenden, schließen Sie bitte zuerst die Drittanbieteranwendung, die die Kamera verwendet, und starten Sie Helmix neu, damit das Bild richtig angezeigt wird.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</source>
        <translation>Das Sichtfeld (FoV) ist der gesamte Bereich, den die Kamera in einem Moment erfassen kann. Das maximale Sichtfeld beträgt 95°.</translation>
    </message>
    <message>
        <source>(5230)The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 115.</source>
        <translation>Das Sichtfeld (FoV) ist der gesamte Bereich, den die Kamera in einem Moment erfassen kann. Das maximale Sichtfeld beträgt 115°.</translation>
    </message>
    <message>
        <source>Fixed Angle</source>
        <translation>Fester Winkel</translation>
    </message>
    <message>
        <source>Auto-Frame</source>
        <translation>Auto-Framing</translation>
    </message>
    <message>
        <source>The camera always keeps you in frame, allowing you to move and talk freely, whether you are alone or there are multiple people are in frame.</source>
        <translation>Die Kamera behält Sie immer im Bild, sodass Sie sich frei bewegen und sprechen können – ob Sie allein sind oder mehrere Personen im Bild sind.</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>Solo-Framing</translation>
    </message>
    <message>
        <source>The camera follows the foremost person in the image.</source>
        <translation>Die Kamera folgt der vordersten Person im Bild.</translation>
    </message>
    <message>
        <source>Direction Pick-Up</source>
        <translation>Richtungsaufnahme</translation>
    </message>
    <message>
        <source>You can choose the parameter configuration you need</source>
        <translation>Sie können die gewünschte Parameterkonfiguration wählen</translation>
    </message>
</context>
<context>
    <name>HXMessageBoxEx</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HXMessageContentView</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>No message yet</source>
        <translation>Noch keine Nachrichten</translation>
    </message>
    <message>
        <source>It&apos;s already in the bottom</source>
        <translation>Das Ende der Liste ist erreicht</translation>
    </message>
</context>
<context>
    <name>HXMessageItemView</name>
    <message>
        <source>Just Now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>%1 mins Ago</source>
        <translation>vor %1 Min.</translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>vor %1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>vor %1 Stunden</translation>
    </message>
</context>
<context>
    <name>HXMessageView</name>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>HXNetworkConfigDevControl</name>
    <message>
        <source>Last network configuration time</source>
        <translation>Letzte Netzwerkkonfiguration</translation>
    </message>
    <message>
        <source>Reconfigure network</source>
        <translation>Netzwerk neu konfigurieren</translation>
    </message>
    <message>
        <source>Network unconfigured</source>
        <translation>Netzwerk nicht konfiguriert</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Netzwerkkonfiguration</translation>
    </message>
    <message>
        <source>In Network Configuration</source>
        <translation>Netzwerk wird konfiguriert</translation>
    </message>
</context>
<context>
    <name>HXSettingLanguageWidget</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>HXSettingWidget</name>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>Nach dem Zurücksetzen auf die Werkseinstellungen werden alle bisherigen Einstellungen gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>In the process of restoring the factory</source>
        <translation>Werkseinstellungen werden wiederhergestellt</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>Dies ist die neueste Version</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Device Network Configuration</source>
        <translation>Netzwerkkonfiguration des Geräts</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Your Privacy Choices</source>
        <translation>Ihre Datenschutzoptionen</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Media File Location</source>
        <translation>Speicherort der Mediendateien</translation>
    </message>
    <message>
        <source>Copyright Information</source>
        <translation>Urheberrechtsinformationen</translation>
    </message>
</context>
<context>
    <name>HXTipDoublePictureWidget</name>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXTipPicWidget</name>
    <message>
        <source>Let us Help？</source>
        <translation>Dürfen wir helfen?</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>Nein, danke</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>HXTipPictureWidget</name>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXTipTextWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXTipWidgetN</name>
    <message>
        <source>TextLabel123456</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXUpdateMessageBox</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>HXUserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>HXUserManualViewNew</name>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>Netzwerkfehler, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>We are in the final stages of editing our User Manual. Please check later.</source>
        <translation>Wir stellen unser Benutzerhandbuch gerade fertig. Bitte schauen Sie später wieder vorbei.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>HelmixConnect</name>
    <message>
        <source>User Agreement</source>
        <translation>Nutzungsvereinbarung</translation>
    </message>
    <message>
        <source>Welcome to Helmix</source>
        <translation>Willkommen bei Helmix</translation>
    </message>
    <message>
        <source>Please click to read the</source>
        <translation>Bitte lesen Sie die</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und die</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>IHXDeviceView</name>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>Trennen Sie das Gerät während der Installation nicht und schließen Sie die App nicht, sonst kann das Gerät beschädigt werden.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>Verlassen</translation>
    </message>
</context>
<context>
    <name>InviteReviewWid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>Nein, danke</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>LoginInfWid</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformationen</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Nickname length up to 20 characters</source>
        <translation>Spitzname (bis zu 20 Zeichen)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Retype New Password</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>Das Passwort muss 8–20 Zeichen lang sein und Groß- und Kleinbuchstaben, Ziffern und Sonderzeichen enthalten. Erlaubte Symbole: !@#$%^&amp;*()_-|[{]}/?.&gt;,;:</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>After account deletion, all of your information on the Tolvar Innovations brand websites/App (including Tolvar, Ombry, Stellin, Kalvo, Helmix, and Miteq) will be erased and you will be unable to sign in.</source>
        <translation>Nach dem Löschen Ihres Kontos werden alle Ihre Daten auf den Webportalen und in den Apps von Tolvar (einschließlich Tolvar, Ombry, Stellin, Kalvo, Helmix und Miteq) gelöscht. Sie können sich danach nicht mehr anmelden.</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>Telefonnummer hinzufügen</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>LoginWid</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>sign up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>Das Passwort muss 8–20 Zeichen lang sein und Groß- und Kleinbuchstaben, Ziffern und Sonderzeichen enthalten. Erlaubte Sonderzeichen: %1</translation>
    </message>
    <message>
        <source>Region </source>
        <translation>Region </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>America</source>
        <translation>Amerika</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s Terms of Use and Privacy Policy</source>
        <translation>Bitte lesen und akzeptieren Sie vor der Registrierung die Nutzungsbedingungen und die Datenschutzerklärung von Helmix</translation>
    </message>
    <message>
        <source>Subscribe to the Helmix Newsletter</source>
        <translation>Helmix-Newsletter abonnieren</translation>
    </message>
    <message>
        <source>Please enter the email account you registered.</source>
        <translation>Bitte geben Sie die E-Mail-Adresse ein, mit der Sie sich registriert haben.</translation>
    </message>
    <message>
        <source>We &apos; ll send a verification email to your mailbox.</source>
        <translation>Wir senden Ihnen eine Bestätigungs-E-Mail.</translation>
    </message>
    <message>
        <source>Retrieve by  phone number&gt;</source>
        <translation>Per Telefonnummer zurücksetzen&gt;</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Mail Sent</source>
        <translation>E-Mail gesendet</translation>
    </message>
    <message>
        <source>The link to change your password has been sent to you by email, please check for it.</source>
        <translation>Der Link zum Ändern Ihres Passworts wurde Ihnen per E-Mail gesendet. Bitte prüfen Sie Ihr Postfach.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Helmix stores and manages your personal information according to your country&apos;s data privacy laws. Make sure the region you choose is the same as the region you use the device in.</source>
        <translation>Helmix speichert und verwaltet Ihre personenbezogenen Daten gemäß den Datenschutzgesetzen Ihres Landes. Achten Sie darauf, dass die gewählte Region der Region entspricht, in der Sie das Gerät verwenden.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Wählen Sie Ihre Region</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Please enter your registered phone number, and the verification code that is sent to you.</source>
        <translation>Bitte geben Sie Ihre registrierte Telefonnummer und den Bestätigungscode ein, den Sie erhalten haben.</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message>
        <source>Password must be 8-20 characters(letters，numbers，and symbols only)</source>
        <translation>Das Passwort muss 8–20 Zeichen lang sein (nur Buchstaben, Ziffern und Sonderzeichen)</translation>
    </message>
    <message>
        <source>Retrieve by email&gt;</source>
        <translation>Per E-Mail zurücksetzen&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>China&gt;&gt;</source>
        <translation>China&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>MultiDevSel</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Connect Parleo R14 via a USB cable.</source>
        <translation>Schließen Sie Parleo R14 über ein USB-Kabel an.</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>Bitte schließen Sie Ihr Gerät an den Computer an</translation>
    </message>
</context>
<context>
    <name>OTAFlowFirmwareInfoView</name>
    <message>
        <source>%1 update failed, please do not take the device out of the box and do not disconnect the box from the PC during the update process.</source>
        <translation>Update von %1 fehlgeschlagen. Lassen Sie RX, TX1 und TX2 während des Updates im Etui und mit dem Computer verbunden.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Please keep USB in stable!</source>
        <translation>Bitte lassen Sie das USB-Kabel verbunden!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel it?</source>
        <translation>Möchten Sie wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Operation canceled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
</context>
<context>
    <name>QTitleBar</name>
    <message>
        <source>New Device Connected</source>
        <translation>Neues Gerät verbunden</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Device Switch</source>
        <translation>Gerät wechseln</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>In den Minimodus wechseln</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>SNInputBox</name>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>SimpleFirmwareInfoView</name>
    <message>
        <source>Warning:A suit of Helmix W40 contains one Rx-end and two Tx-ends.now yours lost RX/Tx1/Tx2, Helmix W40 will occur unexpected error if you update now. So we recommend you update them three in a whole.</source>
        <translation>Für ein erfolgreiches Update legen Sie RX, TX1 und TX2 in das Etui.</translation>
    </message>
    <message>
        <source>%1 battery is below 20% and cannot be updated</source>
        <translation>Akku von %1 unter 20 %. Update nicht möglich.</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and cannot be updated</source>
        <translation>Akkus von %1 und %2 unter 20 %. Update nicht möglich.</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and cannot be updated</source>
        <translation>Akkus von %1, %2 und %3 unter 20 %. Update nicht möglich.</translation>
    </message>
    <message>
        <source>%1 battery is below 20% and can not reset device.</source>
        <translation>Akku von %1 unter 20 %. Zurücksetzen nicht möglich. Zum Zurücksetzen aufladen.</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and can not reset device.</source>
        <translation>Akkus von %1 und %2 unter 20 %. Zurücksetzen nicht möglich. Zum Zurücksetzen aufladen.</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and can not reset device.</source>
        <translation>Akkus von %1, %2 und %3 unter 20 %. Zurücksetzen nicht möglich. Zum Zurücksetzen aufladen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Before doing this, you need to stop recording</source>
        <translation>Bitte beenden Sie die Aufnahme, um fortzufahren.</translation>
    </message>
    <message>
        <source>Upgrade failed, please unplug the device and upgrade again.</source>
        <translation>Update fehlgeschlagen. Bitte trennen Sie das Gerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>Trennen Sie das Gerät während der Installation nicht und schließen Sie die App nicht, sonst kann das Gerät beschädigt werden.</translation>
    </message>
    <message>
        <source>Firmware download failed. Please check the network and try again.</source>
        <translation>Firmware-Download fehlgeschlagen. Bitte prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>SolutionController</name>
    <message>
        <source>Simple Your Workspace</source>
        <translation>Vereinfachen Sie Ihren Arbeitsplatz</translation>
    </message>
    <message>
        <source>1. 4 in 1 Video Bar2. 4-mic array be heard at every meeting3. Look Great in Any Light</source>
        <translation>1. 4-in-1-Videobar
2. Array mit 4 Mikrofonen
3. Gutes Bild bei jedem Licht</translation>
    </message>
    <message>
        <source>Perfect your professional image</source>
        <translation>Ein professioneller Auftritt</translation>
    </message>
    <message>
        <source>1. Shine bright in low light2. Fit everyone in frame3. Automatically focuses in 0.35s</source>
        <translation>1. Hell auch bei wenig Licht
2. Alle im Bild
3. Autofokus in 0,35 s</translation>
    </message>
    <message>
        <source>2K Stunningly Clear Images</source>
        <translation>Beeindruckend klare 2K-Bilder</translation>
    </message>
    <message>
        <source>1.Optimal Look in ambient dark2.Built in privacy cover to protect your privacy3.The sound is received as far as the picture can be seen</source>
        <translation>1. Gutes Bild bei jedem Licht
2. Eingebaute Sichtschutzklappe
3. Gerichtete Tonaufnahme</translation>
    </message>
    <message>
        <source>Plug and Paly Meetings</source>
        <translation>Meetings per Plug-and-Play</translation>
    </message>
    <message>
        <source>1. USB speakerphone with hub2. pulg and play3. Smart Voice Enhancement</source>
        <translation>1. USB-Freisprecher mit Hub
2. Plug-and-Play
3. Intelligente Sprachverbesserung</translation>
    </message>
    <message>
        <source>Flawless Sound and Zero Noise</source>
        <translation>Makelloser Klang ohne Rauschen</translation>
    </message>
    <message>
        <source>1. TalkBeacon Technology2. 4 microphones with 32KHz sampling rate3. Zoom Rooms and Google Meet Certifications</source>
        <translation>1. TalkBeacon-Technik
2. 4 Mikrofone mit 32 kHz Abtastrate
3. Zertifiziert für Zoom Rooms und Google Meet</translation>
    </message>
    <message>
        <source>Hear and be heard on every call</source>
        <translation>Bei jedem Anruf hören und gehört werden</translation>
    </message>
    <message>
        <source>1. 6 mic array for up to 8 people meeting2. 24 hour call time3. Perfectly Portable</source>
        <translation>1. Array mit 6 Mikrofonen
2. 24 Stunden Gesprächszeit
3. Ideal für unterwegs</translation>
    </message>
    <message>
        <source>1. pulg and play2. 4 mic array for up to 6 people meeting3. Smart Voice Enhancement</source>
        <translation>1. Plug-and-Play
2. Array mit 4 Mikrofonen
3. Intelligente Sprachverbesserung</translation>
    </message>
    <message>
        <source>Soundproof Your Meetings</source>
        <translation>Störungsfreie Meetings</translation>
    </message>
    <message>
        <source>1.Soundproof meetings with NoiseMantle noise reduction2.Stay focused with active noise cancelling3.Effortless compatibility with leading conferencing platforms</source>
        <translation>1. Störungsfreie Meetings mit NoiseMantle™
2. Konzentriert dank aktiver Geräuschunterdrückung
3. Kompatibel mit führenden Konferenzplattformen</translation>
    </message>
    <message>
        <source>1. Soundproof meetings with NoiseMantle noise reduction2. Effortless compatibility with leading conferencing platforms3talk time ensures you re always ready for meetings.</source>
        <translation>1. Störungsfreie Meetings mit NoiseMantle™-Geräuschunterdrückung
2. Mühelos kompatibel mit führenden Konferenzplattformen
3. Dank 24 Stunden Sprechzeit immer bereit für Meetings</translation>
    </message>
    <message>
        <source>Perfect for You</source>
        <translation>Perfekt für Sie</translation>
    </message>
    <message>
        <source>Great for You</source>
        <translation>Sehr gut für Sie</translation>
    </message>
    <message>
        <source>Maybe for You</source>
        <translation>Vielleicht für Sie</translation>
    </message>
    <message>
        <source>Fixed Workspace</source>
        <translation>Fester Arbeitsplatz</translation>
    </message>
    <message>
        <source>I work at the same desk every day.</source>
        <translation>Ich arbeite jeden Tag am selben Schreibtisch.</translation>
    </message>
    <message>
        <source>Flexible Workspace</source>
        <translation>Flexibler Arbeitsplatz</translation>
    </message>
    <message>
        <source>I usually work at a desk, but sometimes I ll work somewhere else.</source>
        <translation>Meist arbeite ich am Schreibtisch, manchmal aber auch woanders.</translation>
    </message>
    <message>
        <source>The World is My Workspace</source>
        <translation>Die Welt ist mein Arbeitsplatz</translation>
    </message>
    <message>
        <source>Bed, sofa, or even at the park. I work wherever I want.</source>
        <translation>Im Bett, auf dem Sofa oder sogar im Park: Ich arbeite, wo ich will.</translation>
    </message>
</context>
<context>
    <name>SubDeviceFirmwareInfoControl</name>
    <message>
        <source>Device SN</source>
        <translation>Geräte-SN</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>frameBtn</name>
    <message>
        <source>Device Switch</source>
        <translation>Gerät wechseln</translation>
    </message>
</context>
<context>
    <name>hxLineEditVerification</name>
    <message>
        <source>Verification code</source>
        <translation>Bestätigungscode</translation>
    </message>
</context>
<context>
    <name>hxLogin</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Phone number/email</source>
        <translation>Telefonnummer/E-Mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>Das Passwort muss 8–20 Zeichen lang sein und Groß- und Kleinbuchstaben, Ziffern und Sonderzeichen enthalten. Erlaubte Sonderzeichen: %1</translation>
    </message>
    <message>
        <source>Please enter your email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Bitte geben Sie Ihr Passwort ein</translation>
    </message>
    <message>
        <source>Invalid email format. Please enter again.</source>
        <translation>Ungültiges E-Mail-Format. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Please check the service agreement</source>
        <translation>Bitte stimmen Sie den Nutzungsbedingungen zu</translation>
    </message>
    <message>
        <source>Please check your mailbox to activate your account,and then come back to log in.</source>
        <translation>Bitte aktivieren Sie Ihr Konto über die E-Mail in Ihrem Postfach und melden Sie sich dann an.</translation>
    </message>
    <message>
        <source>Sign up is successful, go ahead and log in!</source>
        <translation>Registrierung erfolgreich, Sie können sich jetzt anmelden!</translation>
    </message>
    <message>
        <source>Sign up is fail, please check your network!</source>
        <translation>Registrierung fehlgeschlagen, bitte prüfen Sie Ihre Netzwerkverbindung!</translation>
    </message>
    <message>
        <source>The email has been registered on another Tolvar platform. Please use it to log in directly.</source>
        <translation>Diese E-Mail-Adresse ist bereits auf einer anderen Tolvar-Plattform registriert. Bitte melden Sie sich direkt damit an.</translation>
    </message>
    <message>
        <source>Wrong account or password, please try again</source>
        <translation>Konto oder Passwort falsch, bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>This mailbox is not registered</source>
        <translation>Diese E-Mail-Adresse ist nicht registriert</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>Kein Netzwerk erkannt</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Log Out Success</source>
        <translation>Erfolgreich abgemeldet</translation>
    </message>
    <message>
        <source>Activate account</source>
        <translation>Konto aktivieren</translation>
    </message>
    <message>
        <source>The email has not been verified. Please check the verification email in your mailbox first.</source>
        <translation>Die E-Mail-Adresse wurde noch nicht bestätigt. Bitte öffnen Sie zuerst die Bestätigungs-E-Mail in Ihrem Postfach.</translation>
    </message>
    <message>
        <source>Locked, please try again in 10 minutes</source>
        <translation>Gesperrt, bitte versuchen Sie es in 10 Minuten erneut</translation>
    </message>
    <message>
        <source>if you do not receive an email: 1.Check if the email is in your Spam folder 2.Click &quot;More-Help&quot; in the upper right corner to contact customer service</source>
        <translation>Falls Sie keine E-Mail erhalten: 1. Prüfen Sie, ob die E-Mail in Ihrem Spam-Ordner liegt. 2. Klicken Sie oben rechts auf „Mehr – Hilfe“, um den Kundendienst zu kontaktieren.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>Um Ihre Daten zu schützen und die örtlichen Gesetze einzuhalten, wählen Sie bitte die Region, in der Sie derzeit leben.</translation>
    </message>
    <message>
        <source>Login via verification code</source>
        <translation>Mit Bestätigungscode anmelden</translation>
    </message>
    <message>
        <source>Password Login</source>
        <translation>Mit Passwort anmelden</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>The request failed, please try again later</source>
        <translation>Die Anfrage ist fehlgeschlagen, bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s</source>
        <translation>Lesen und akzeptieren Sie vor der Registrierung die folgenden Bedingungen von Helmix:</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und die</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Retrieve by email</source>
        <translation>Per E-Mail zurücksetzen</translation>
    </message>
    <message>
        <source>Retrieve by  phone number</source>
        <translation>Per Telefonnummer zurücksetzen</translation>
    </message>
    <message>
        <source>Go to register</source>
        <translation>Zur Registrierung</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>Bitte geben Sie Ihre Telefonnummer ein</translation>
    </message>
    <message>
        <source>Please enter your phone number or email address</source>
        <translation>Bitte geben Sie Ihre Telefonnummer oder E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>Bitte geben Sie eine gültige Telefonnummer ein</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number or email address</source>
        <translation>Bitte geben Sie eine gültige Telefonnummer oder E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>Bitte fordern Sie einen Bestätigungscode an und geben Sie ihn ein</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>Der Bestätigungscode ist falsch oder ungültig, bitte erneut eingeben</translation>
    </message>
    <message>
        <source>The phone number is detected not registered, please register before logging in</source>
        <translation>Diese Telefonnummer ist nicht registriert. Bitte registrieren Sie sich, bevor Sie sich anmelden.</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>Der Bestätigungscode wurde gesendet, bitte prüfen Sie Ihre Nachrichten</translation>
    </message>
    <message>
        <source> This  phone number has been registered</source>
        <translation>Diese Telefonnummer ist bereits registriert</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>Diese Telefonnummer ist nicht registriert</translation>
    </message>
    <message>
        <source>Please check the box of service agreement</source>
        <translation>Bitte stimmen Sie den Nutzungsbedingungen zu</translation>
    </message>
    <message>
        <source>Reset successful</source>
        <translation>Erfolgreich zurückgesetzt</translation>
    </message>
</context>
<context>
    <name>hxLoginInf</name>
    <message>
        <source>Please enter your password</source>
        <translation>Bitte geben Sie Ihr Passwort ein</translation>
    </message>
    <message>
        <source>Nickname cannot be empty</source>
        <translation>Der Spitzname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Current password is incorrect</source>
        <translation>Das aktuelle Passwort ist falsch</translation>
    </message>
    <message>
        <source>Please enter your new password</source>
        <translation>Bitte geben Sie Ihr neues Passwort ein</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>Das Passwort muss 8–20 Zeichen lang sein und Groß- und Kleinbuchstaben, Ziffern und Sonderzeichen enthalten. Erlaubte Symbole: %1</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Same as the original password, please re-enter</source>
        <translation>Das ist Ihr altes Passwort. Wählen Sie ein neues.</translation>
    </message>
    <message>
        <source>change password successfully</source>
        <translation>Passwort erfolgreich geändert</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>Kein Netzwerk erkannt</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Account?</source>
        <translation>Möchten Sie Ihr Konto wirklich löschen?</translation>
    </message>
    <message>
        <source>Your account information has been deleted.</source>
        <translation>Ihre Kontodaten wurden gelöscht.</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>Telefonnummer hinzufügen</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>Bitte geben Sie Ihre Telefonnummer ein</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>Bitte geben Sie eine gültige Telefonnummer ein</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>Bestätigungscode gesendet</translation>
    </message>
    <message>
        <source>The  phone number has been bound</source>
        <translation>Diese Telefonnummer wurde bereits hinzugefügt</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>Der Bestätigungscode ist falsch oder ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>Klicken Sie auf Senden und geben Sie Ihren Bestätigungscode ein</translation>
    </message>
    <message>
        <source>Bind successfully</source>
        <translation>Erfolgreich hinzugefügt</translation>
    </message>
</context>
<context>
    <name>hxWarningTipsWid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>No more pop-ups next time</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>panelTipWid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>Please check the service agreement</source>
        <translation>Bitte stimmen Sie den Nutzungsbedingungen zu</translation>
    </message>
</context>
<context>
    <name>titleWid</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
</context>
</TS>
