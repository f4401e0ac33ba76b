"""Seeds of the network-configuration envelope: the fake cloud's business route's answer and
refusal, and near misses."""


def seeds(put):
    put("configured", b'{"code": 1, "message": "success", "data": {"host": "mqtt.business.example.com", '
        b'"port": "8883", "user_name": "device-SN1", "password": "device-password", '
        b'"cert_ca": "-----BEGIN CERTIFICATE-----\\nfake\\n-----END CERTIFICATE-----\\n"}}')
    put("refused", b'{"code": 400, "message": "bad body"}')
    put("port-number", b'{"code":1,"data":{"host":"h","port":8883,"user_name":"u","password":"p","cert_ca":""}}')
    put("data-not-object", b'{"code":1,"data":[1,2]}')
    put("code-text", b'{"code":"1","data":{}}')
    put("code-fraction", b'{"code":1.5,"data":{}}')
    put("no-data", b'{"code":1}')
