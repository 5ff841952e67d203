#!/usr/bin/python3
"""An FTP server for the tests: ftp_server.py FOLDER. It prints its port.

Any user logs in with the password "tajna" and gets the folder FOLDER/USER. FOLDER/USER.sessions
holds the number of the user's open connections. Words in names bring faults about:

  a file with "lost"     its transfer breaks off after a while, with the whole connection
  a file with "aborted"  the same, but the server says so and goes on serving
  a file with "grown"    it gets longer between being listed and being sent
  a file with "slow"     it is sent at about a kilobyte a second
  a file with "dribble"  a store of it is read at a kilobyte every DRIBBLE_PAUSE seconds for its
                         first DRIBBLE_TIME seconds, and then at full speed
  a file with "unlisted" it is left out of listings
  a user with "strict"   cannot rename a file onto an existing one
  a user with "norename" cannot rename at all, but may delete and store
  a file with "full"     a store of it breaks off after a while with "452", as on a full disk
  a file with "silent"   the user's first transfer of such a file stops after a while, and that
                         session never speaks again
  a user with "plain"    cannot store a file whose name holds a "~"
  a user with "nostore"  cannot store
  a user with "nodelete" cannot delete
  a user with "tidy"     has what a failed store left deleted
  a user with "hushed"   gets no answer on a session once a store is done
  a file ending "-cut"   a store under exactly that name breaks off, as with "aborted"
  a user with "nosize"   is refused SIZE, and told the length of a download as it starts
  a user with "busy"     has every rename answered "450", as if the file were in use
  a user with "late"     hears the end of a store LATE_REPLY seconds late, and nothing before it
  a user with "lateN"    hears the end of every transfer, listings included, N seconds late
  a user with "nomdtm"   is refused MDTM
  a user with "frozen"   is answered on no session once a transfer of a "silent" file has stopped

Every user's files are sent in ASCII mode with CR LF line ends, and stored with LF. A name longer
than 255 bytes is refused with "553", as most servers do.
"""

import collections
import heapq
import logging
import os
import re
import sys
import time

from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.ioloop import IOLoop, _Scheduler
from pyftpdlib.servers import FTPServer

ROOT = sys.argv[1]
# A wait of the loop that ends at once.
NO_WAIT = 0.001
BYTES_BEFORE_BREAK = 1500
# The throttle sends this much at a time, about every second.
SLOW_BYTES = 1024
# Longer than Windows waits for a reply, shorter than the library waits.
LATE_REPLY = 45
NAME_LIMIT = 255
DRIBBLE_PAUSE = 20
# Longer than the library waits for a silent server.
DRIBBLE_TIME = 65
FAULTS = ("lost", "aborted", "full", "silent", "slow", "dribble")
RESPONSES = {
    "aborted": ("426 Transfer aborted.", logging.debug),
    "full": ("452 Insufficient storage space.", logging.debug),
}
sessions = collections.Counter()
# The transfer of each user that went silent.
silenced = {}
frozen = set()


def reply_delay(username, store):
    """How late the end of a transfer is answered, or None."""
    delay = re.search(r"late(\d+)", username)
    if delay:
        return int(delay.group(1))
    return LATE_REPLY if store and "late" in username else None


class Timers(_Scheduler):
    """pyftpdlib puts a session's idle timer off by changing its time where it stands in the heap,
    so the heap falls out of order, and a call that is due, such as a late reply, can wait behind
    that timer for minutes. The order is made right before each look."""

    def poll(self):
        heapq.heapify(self._tasks)
        return super().poll()


class Loop(IOLoop):
    """pyftpdlib's loop takes a wait of 0 for a wait without end. A timer that is due at once, as an
    idle timer that was put off is when its time comes, then waits with every later one until some
    client speaks, while the clients that wait for late replies are silent."""

    def __init__(self):
        super().__init__()
        self.sched = Timers()

    def poll(self, timeout):
        return super().poll(NO_WAIT if timeout == 0 else timeout)


class AnyUser(DummyAuthorizer):
    def validate_authentication(self, username, password, handler):
        if password != "tajna" or not username.isidentifier():
            raise AuthenticationFailed("Wrong user or password.")
        if not self.has_user(username):
            home = os.path.join(ROOT, username)
            os.makedirs(home, exist_ok=True)
            self.add_user(username, password, home, permissions(username))


def permissions(username):
    refused = {"norename": "f", "nostore": "w", "nodelete": "d"}
    taken = "".join(right for word, right in refused.items() if word in username)
    return "".join(right for right in "elradfmw" if right not in taken)


class Files(AbstractedFS):
    def listdir(self, path):
        return [name for name in super().listdir(path) if "unlisted" not in name]

    def rename(self, src, dst):
        if "strict" in self.cmd_channel.username and os.path.exists(dst):
            raise FileExistsError(17, "File exists")
        super().rename(src, dst)

    def open(self, filename, mode):
        if mode == "wb" and "plain" in self.cmd_channel.username and "~" in filename:
            raise PermissionError(13, "Name not allowed")
        if mode == "rb" and "grown" in os.path.basename(filename):
            with open(filename, "ab") as file:
                file.write(b"more")
        return super().open(filename, mode)


class Transfer(ThrottledDTPHandler):
    def fault(self):
        name = os.path.basename(self.file_obj.name) if self.file_obj else ""
        if name.endswith("-cut"):
            return "aborted"
        fault = next((word for word in FAULTS if word in name), None)
        if fault == "silent" and silenced.setdefault(self.cmd_channel.username, self) is not self:
            return None
        return fault

    def break_off(self):
        fault = self.fault()
        if fault == "lost":
            self.cmd_channel.close()
        elif fault == "silent":
            # Both connections stay open, and nothing more is read from them or written to them.
            self.del_channel()
            self.cmd_channel.del_channel()
            if "frozen" in self.cmd_channel.username:
                frozen.add(self.cmd_channel.username)
        else:
            name = self.file_obj.name
            self._resp = RESPONSES[fault]
            self.close()
            if self.receive and "tidy" in self.cmd_channel.username:
                os.remove(name)

    def send(self, data):
        if self.fault() == "slow":
            self.write_limit = SLOW_BYTES
            return super().send(data[:SLOW_BYTES])
        if self.fault() in (None, "dribble"):
            return super().send(data)
        super().send(data[:BYTES_BEFORE_BREAK])
        self.break_off()
        return 0

    def handle_read(self):
        if self.fault() == "dribble" and self.dribbles():
            return self.dribble()
        if self.fault() in (None, "slow", "dribble"):
            return super().handle_read()
        self.file_obj.write(self.socket.recv(BYTES_BEFORE_BREAK))
        self.break_off()

    handle_read_event = handle_read

    def dribbles(self):
        if not hasattr(self, "dribble_start"):
            self.dribble_start = time.monotonic()
        return time.monotonic() - self.dribble_start < DRIBBLE_TIME

    def dribble(self):
        data = self.socket.recv(SLOW_BYTES)
        if not data:
            return self.handle_close()
        # Written at once, so that the file's length shows what was read.
        self.file_obj.write(data)
        self.file_obj.flush()
        self.del_channel()

        def resume():
            if not self._closed:
                self.add_channel(events=self.ioloop.READ)

        self.ioloop.call_later(DRIBBLE_PAUSE, resume)

    def close(self):
        session = self.cmd_channel
        delay = reply_delay(session.username or "", self.receive)
        if delay is None or not self._resp or self._closed:
            return super().close()
        reply, self._resp = self._resp, None
        super().close()
        # The session reads no command until it has answered the store.
        session.del_channel()

        def answer():
            session.add_channel()
            session.respond(*reply)

        session.ioloop.call_later(delay, answer)


class Session(FTPHandler):
    authorizer = AnyUser()
    abstracted_fs = Files
    dtp_handler = Transfer
    auth_failed_timeout = 0
    use_sendfile = False
    user = None

    def count(self, change):
        sessions[self.user] += change
        path = os.path.join(ROOT, self.user + ".sessions")
        with open(path + ".new", "w") as file:
            file.write(str(sessions[self.user]))
        os.replace(path + ".new", path)

    def on_login(self, username):
        self.user = username
        self.count(+1)

    announced = None

    def respond(self, resp, logfun=logging.debug):
        if resp.startswith(("125 ", "150 ")) and self.announced is not None:
            resp += " (%d bytes)" % self.announced
            self.announced = None
        super().respond(resp, logfun)

    def pre_process_command(self, line, cmd, arg):
        if cmd == "USER" and arg in frozen or self.username in frozen:
            # Nothing more is read from this session.
            return self.del_channel()
        return super().pre_process_command(line, cmd, arg)

    def ftp_MDTM(self, path):
        if "nomdtm" in self.username:
            return self.respond("502 MDTM not implemented.")
        return super().ftp_MDTM(path)

    def ftp_SIZE(self, path):
        if "nosize" in self.username:
            return self.respond("550 SIZE not allowed.")
        return super().ftp_SIZE(path)

    def ftp_RETR(self, file):
        if "nosize" in self.username and os.path.isfile(file):
            self.announced = os.path.getsize(file)
        return super().ftp_RETR(file)

    def ftp_STOR(self, file, mode="w"):
        if len(os.path.basename(file).encode()) > NAME_LIMIT:
            return self.respond("553 File name not allowed.")
        return super().ftp_STOR(file, mode)

    def ftp_RNTO(self, path):
        if "busy" in self.username:
            self._rnfr = None
            return self.respond("450 File in use.")
        if len(os.path.basename(path).encode()) > NAME_LIMIT:
            self._rnfr = None
            return self.respond("553 File name not allowed.")
        return super().ftp_RNTO(path)

    def on_file_received(self, file):
        if "hushed" in self.username:
            self.del_channel()

    def on_disconnect(self):
        if self.user:
            self.count(-1)


logging.basicConfig(level=logging.ERROR)
server = FTPServer(("127.0.0.1", 0), Session, ioloop=Loop())
print(server.address[1], flush=True)
server.serve_forever()
