"""A time-stamping service (RFC 3161) on this machine, for the signing tests: answers each query
posted to it with `openssl ts -reply` under the given configuration. Prints its port, then serves
until it is ended.

    time_stamp_server.py OPENSSL_TS_CONFIG
"""

import http.server
import subprocess
import sys
import tempfile


class TimeStamps(http.server.BaseHTTPRequestHandler):
    config = ""

    def do_POST(self):
        query = self.rfile.read(int(self.headers["Content-Length"]))
        with tempfile.NamedTemporaryFile() as query_file:
            query_file.write(query)
            query_file.flush()
            reply = subprocess.run(
                ["openssl", "ts", "-reply", "-config", self.config, "-queryfile", query_file.name],
                capture_output=True,
                check=True,
            ).stdout
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def log_message(self, *arguments):
        pass


def main(config):
    TimeStamps.config = config
    server = http.server.HTTPServer(("127.0.0.1", 0), TimeStamps)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main(sys.argv[1])
