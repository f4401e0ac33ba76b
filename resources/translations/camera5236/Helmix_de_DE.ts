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
<context>
    <name>Camera5236DevSettingPage</name>
    <message>
        <source>Angle And Frame</source>
        <translation>Winkel und Bildausschnitt</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Output Quality</source>
        <translation>Ausgabequalität</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>Bildversatz</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Lossless mode cannot be turned on at the same time as 4K, and lossless mode cannot be used with USB2.0 and in portrait mode.</source>
        <translation>Der verlustfreie Modus kann nicht zusammen mit 4K eingeschaltet und weder über USB 2.0 noch im Hochformat verwendet werden.</translation>
    </message>
    <message>
        <source>4K and 60FPS, lossless mode, HDR cannot be turned on at the same time, and 4K cannot be used using a USB 2.0 connection and in portrait mode.</source>
        <translation>4K kann nicht zusammen mit 60 FPS, dem verlustfreien Modus oder HDR eingeschaltet und weder über USB 2.0 noch im Hochformat verwendet werden.</translation>
    </message>
    <message>
        <source>360p cannot be used in portrait mode.</source>
        <translation>360p ist im Hochformat nicht verfügbar.</translation>
    </message>
    <message>
        <source>60 FPS and 4K cannot be turned on at the same time, and 60FPS cannot be used in portrait mode.</source>
        <translation>60 FPS und 4K können nicht gleichzeitig eingeschaltet werden, und 60 FPS ist im Hochformat nicht verfügbar.</translation>
    </message>
    <message>
        <source>65 and 78 cannot be selected in portrait mode.</source>
        <translation>65 und 78 sind im Hochformat nicht wählbar.</translation>
    </message>
</context>
</TS>
