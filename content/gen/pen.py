"""The pen: drawing in unit coordinates of a box, which the symbols and the head-up
display's small drawings are made with."""
from PIL import ImageDraw

from palette import safe


class Pen:
    """Draws in unit coordinates (0..1) of a square inside a box."""

    def __init__(self, img, box, square=True):
        self.d = ImageDraw.Draw(img)
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        if square:
            s = min(w, h)
            x0, y0, w, h = x0 + (w - s) // 2, y0 + (h - s) // 2, s, s
        self.x0, self.y0, self.w, self.h = x0, y0, w, h

    def p(self, u, v):
        return (self.x0 + u * (self.w - 1), self.y0 + v * (self.h - 1))

    def pts(self, seq):
        return [self.p(u, v) for u, v in seq]

    def px(self, t):
        """A length in pixels, at least 1."""
        return max(1, int(round(t * min(self.w, self.h))))

    def poly(self, seq, fill, outline=None):
        self.d.polygon(self.pts(seq), fill=safe(fill) if fill else None, outline=safe(outline) if outline else None)

    def ellipse(self, u0, v0, u1, v1, fill=None, outline=None, width=1):
        a, b = self.p(u0, v0), self.p(u1, v1)
        self.d.ellipse([a, b], fill=safe(fill) if fill else None, outline=safe(outline) if outline else None,
                       width=width)

    def rect(self, u0, v0, u1, v1, fill=None, outline=None, width=1):
        a, b = self.p(u0, v0), self.p(u1, v1)
        self.d.rectangle([a, b], fill=safe(fill) if fill else None, outline=safe(outline) if outline else None,
                         width=width)

    def line(self, seq, fill, width=0.08):
        self.d.line(self.pts(seq), fill=safe(fill), width=self.px(width))

    def arc(self, u0, v0, u1, v1, start, end, fill, width=0.1):
        a, b = self.p(u0, v0), self.p(u1, v1)
        self.d.arc([a, b], start, end, fill=safe(fill), width=self.px(width))


