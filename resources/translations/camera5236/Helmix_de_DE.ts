<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Camera5236DisplayCtrlToolbar</name>
    <message>
        <source>vertical screen</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>horizontal screen</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</source>
        <translation>Bei einem Sichtfeld von 65 oder 78 oder eingeschaltetem HDR kann nicht ins Hochformat gewechselt werden.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>switch_horizontal_need_restart_asking</source>
        <translation>Zum Wechsel zwischen Quer- und Hochformat muss die Kamera neu starten. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>Camera5236ContentView</name>
    <message>
        <source>Please drag the check box in the screen, the area metering will adjust the global exposure according to the average brightness of the frame selection screen.</source>
        <translation>Ziehen Sie den Rahmen im Bild: Die Bereichsmessung passt die Gesamtbelichtung an die mittlere Helligkeit des gewählten Bereichs an.</translation>
    </message>
    <message>
        <source>The display is not working correctly because the connection between the device and the PC was disconnected during the firmware update. Please try updating firmware again to fix this problem.</source>
        <translation>Die Anzeige funktioniert nicht richtig, weil die Verbindung zwischen Gerät und PC während des Firmware-Updates unterbrochen wurde. Bitte aktualisieren Sie die Firmware erneut, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>The system allocates memory resources abnormally, resulting in the inability to stream normally. Please restart the software.</source>
        <translation>Das System konnte keinen Speicher zuweisen, daher ist kein Videostream möglich. Bitte starten Sie die Software neu.</translation>
    </message>
    <message>
        <source>you are currently using third-party software</source>
        <translation>Die Kamera wird gerade von einer anderen Software verwendet</translation>
    </message>
    <message>
        <source>An exception occurred on the Helmix device, please unplug the device and try again.</source>
        <translation>Am Helmix-Gerät ist ein Fehler aufgetreten. Bitte trennen Sie das Gerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Loading failed, try again.</source>
        <translation>Laden fehlgeschlagen, bitte erneut versuchen.</translation>
    </message>
</context>
</TS>
