<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Helmix Connect</source>
        <translation>Helmix Connect</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>Neueste Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Update Content: </source>
        <translation>Neuerungen: </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>Dies ist die neueste Version</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>Bitte trennen Sie das Gerät während des Vorgangs nicht.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Latest Version      </source>
        <translation>Neueste Version</translation>
    </message>
    <message>
        <source>(Current Version    )  </source>
        <translation>(Aktuelle Version)</translation>
    </message>
    <message>
        <source>update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>Update erfolgreich.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>network connect error!</source>
        <translation>Netzwerkverbindungsfehler!</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>Ein neu angeschlossenes Gerät wurde erkannt. </translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>Netzwerkfehler. Bitte prüfen Sie das Netzwerk und aktualisieren Sie die Firmware erneut.</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>Installationsfehler. Bitte installieren Sie die Firmware erneut, oder trennen Sie das Gerät und versuchen Sie es danach noch einmal.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>Trennen Sie das Gerät während des Updates nicht und schließen Sie die App nicht, sonst kann das Gerät beschädigt werden.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>Ein neu angeschlossenes Gerät wurde erkannt. Möchten Sie zu diesem Gerät wechseln?</translation>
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
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>Netzwerkfehler. Bitte prüfen Sie das Netzwerk und aktualisieren Sie die Firmware erneut.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>Installationsfehler. Bitte installieren Sie die Firmware erneut, oder trennen Sie das Gerät und versuchen Sie es danach noch einmal.</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>Update erfolgreich.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>Ein neu angeschlossenes Gerät wurde erkannt. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>Dies ist die neueste Version</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>Bitte trennen Sie das Gerät während des Vorgangs nicht.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Aktuelle Version: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>Neueste Version: </translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly5114</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>Trennen Sie das Gerät während des Updates nicht und schließen Sie die App nicht, sonst kann das Gerät beschädigt werden.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>Ein neu angeschlossenes Gerät wurde erkannt. Möchten Sie zu diesem Gerät wechseln?</translation>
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
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>Netzwerkfehler. Bitte prüfen Sie das Netzwerk und aktualisieren Sie die Firmware erneut.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>Installationsfehler. Bitte installieren Sie die Firmware erneut, oder trennen Sie das Gerät und versuchen Sie es danach noch einmal.</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>Update erfolgreich.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>Ein neu angeschlossenes Gerät wurde erkannt. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>Dies ist die neueste Version</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>Bitte trennen Sie das Gerät während des Vorgangs nicht.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Aktuelle Version: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>Neueste Version: </translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Device error, please re-plug the device!</source>
        <translation>Gerätefehler. Bitte trennen Sie das Gerät und schließen Sie es erneut an.</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5240</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>Trennen Sie das Gerät während des Updates nicht und schließen Sie die App nicht, sonst kann das Gerät beschädigt werden.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>Ein neu angeschlossenes Gerät wurde erkannt. Möchten Sie zu diesem Gerät wechseln?</translation>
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
        <source>Upgrade successfully.</source>
        <translation>Update erfolgreich.</translation>
    </message>
    <message>
        <source>Upgrade failed.</source>
        <translation>Update fehlgeschlagen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>Installationsfehler. Bitte installieren Sie die Firmware erneut, oder trennen Sie das Gerät und versuchen Sie es danach noch einmal.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>Ein neu angeschlossenes Gerät wurde erkannt. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>Dies ist die neueste Version</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>Bitte trennen Sie das Gerät während des Vorgangs nicht.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Aktuelle Version: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>Neueste Version: </translation>
    </message>
    <message>
        <source>network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5244</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>Trennen Sie das Gerät während des Updates nicht und schließen Sie die App nicht, sonst kann das Gerät beschädigt werden.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>Update erfolgreich.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>Installationsfehler. Bitte installieren Sie die Firmware erneut, oder trennen Sie das Gerät und versuchen Sie es danach noch einmal.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>Ein neu angeschlossenes Gerät wurde erkannt. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>Dies ist die neueste Version</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>Bitte trennen Sie das Gerät während des Vorgangs nicht.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Aktuelle Version: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>Neueste Version: </translation>
    </message>
</context>
<context>
    <name>LegacyFirmwareCheck</name>
    <message>
        <source>The update package can&apos;t be checked. Please try again later.</source>
        <translation>Das Update-Paket kann nicht geprüft werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
</TS>
